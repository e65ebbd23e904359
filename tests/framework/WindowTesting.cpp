#include "tests/framework/WindowTesting.h"

#include "platform/core/Gbk.h"

AnsiString Gbk(const char* utf8) {
    AnsiString gbk;
    EXPECT_TRUE(quenlo::UnicodeToGbk(QString::fromUtf8(utf8), gbk)) << utf8;
    return gbk;
}

TControl* ControlOf(const TComponent& owner, const char* name) {
    auto* control = dynamic_cast<TControl*>(owner.FindComponent(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

WindowTest::WindowTest() : savedTitle_(Application->Title()) {
    Application->SetTitle("Quenlo");
    recorder.cursorPos = {-10000, -10000};
}

WindowTest::~WindowTest() {
    PointAtNothing();
    Application->SetTitle(savedTitle_);
}

void WindowTest::PointAt(TPoint screen) {
    recorder.cursorPos = screen;
    RunUntilIdle();
}

void WindowTest::PointAtMiddleOf(const TControl& control) {
    PointAt(control.ClientToScreen({control.Width() / 2, control.Height() / 2}));
}

void WindowTest::PointAtNothing() {
    PointAt({-10000, -10000});
}

QImage Grab(const TControl& control) {
    return control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qBlue(pixel) < 60 && qGreen(pixel) < 60;
}

bool IsDark(QRgb pixel) {
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

int CountPixels(const QImage& image, const QRect& area, const PixelTest& test) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

QRect PixelBounds(const QImage& image, const QRect& area, const PixelTest& test) {
    QRect bounds;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect RectIn(const TControl& control, const TControl& ancestor) {
    const TPoint origin = ancestor.ScreenToClient(control.ClientToScreen({0, 0}));
    return QRect(origin.X, origin.Y, control.Width(), control.Height());
}

void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << " x " << size.height();
}

void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const TRect& rect, std::ostream* os) {
    PrintTo(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), os);
}
