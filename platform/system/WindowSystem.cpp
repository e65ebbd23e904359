#include "platform/system/WindowSystem.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {

TRect ToRect(const QRect& rect) {
    return Rect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

Qt::Edges EdgesOf(int wmszEdge) {
    switch (wmszEdge) {
    case WMSZ_LEFT:
        return Qt::LeftEdge;
    case WMSZ_RIGHT:
        return Qt::RightEdge;
    case WMSZ_TOP:
        return Qt::TopEdge;
    case WMSZ_TOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM:
        return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

QWindow* WindowOf(QWidget* window) {
    return window ? window->windowHandle() : nullptr;
}

// The window system of the running desktop, through Qt.
class TQtWindowSystem : public TWindowSystem {
public:
    bool StartSystemMove(QWidget* window) override {
        QWindow* handle = WindowOf(window);
        return handle && handle->startSystemMove();
    }

    bool StartSystemResize(QWidget* window, int wmszEdge) override {
        const Qt::Edges edges = EdgesOf(wmszEdge);
        QWindow* handle = WindowOf(window);
        return handle && edges && handle->startSystemResize(edges);
    }

    void ReleaseCapture() override {
        // Qt grabs the mouse for the pressed widget; the system loop takes the pointer over.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
    }

    TPoint CursorPos() const override {
        const QPoint pos = QCursor::pos();
        return {pos.x(), pos.y()};
    }

    TRect WindowRect(QWidget* window) const override {
        return window ? ToRect(window->frameGeometry()) : TRect{};
    }

    TRect WorkArea() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? ToRect(screen->availableGeometry()) : TRect{};
    }

    int ColorDepth() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 0;
    }

    void ShowErrorBox(const QString& caption, const QString& text) override {
        QMessageBox::critical(nullptr, caption, text);
    }

    bool OpenUrl(const QString& url) override {
        return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
    }
};

TWindowSystem*& Current() {
    static TQtWindowSystem real;
    static TWindowSystem* current = &real;
    return current;
}

} // namespace

TWindowSystem& WindowSystem() {
    return *Current();
}

TWindowSystemOverride::TWindowSystemOverride(TWindowSystem& windowSystem) : previous_(Current()) {
    Current() = &windowSystem;
}

TWindowSystemOverride::~TWindowSystemOverride() {
    Current() = previous_;
}
