#include "platform/forms/Form.h"

#include "platform/controls/ControlWidget.h"
#include "platform/core/Gbk.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/FormReader.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

void TSizeConstraints::Set(int& field, int value) {
    value = std::max(value, 0);
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange();
}

// The top-level widget of a form: reports what the window system does to the window.
class TFormWidget : public TControlWidget {
public:
    explicit TFormWidget(TForm* form) : TControlWidget(form), form_(form) {}
    void Detach() override {
        TControlWidget::Detach();
        form_ = nullptr;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (form_)
            form_->WindowGeometryChanged();
    }
    void moveEvent(QMoveEvent*) override {
        if (form_)
            form_->WindowGeometryChanged();
    }
    void changeEvent(QEvent* event) override {
        if (form_ && event->type() == QEvent::WindowStateChange)
            form_->WindowStateChanged();
        TControlWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (form_)
            form_->CloseRequested();
    }
    void showEvent(QShowEvent*) override {
        if (form_ && form_->OnShow)
            form_->OnShow(form_);
    }
    void hideEvent(QHideEvent*) override {
        if (form_ && form_->OnHide)
            form_->OnHide(form_);
    }

private:
    TForm* form_;
};

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    auto* widget = new TFormWidget(this);
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    widget->setFocusPolicy(Qt::NoFocus);
    SetWidget(widget);
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    canvas_.Font()->Assign(*Font());
    constraints_.OnChange = [this] { ApplyConstraints(); };
    icon_.OnChange = [this] { Widget()->setWindowIcon(QPixmap::fromImage(icon_.Image())); };
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    if (TFormHost* host = TFormHost::Current())
        host->FormGone(this);
    if (auto* widget = static_cast<TFormWidget*>(Widget()))
        widget->Detach();
}

void TForm::AfterConstruction() {
    TWinControl::AfterConstruction();
    ReadDescriptions(*this);
    created_ = true;
    DoCreate();
}

void TForm::BeforeDestruction() {
    TWinControl::BeforeDestruction();
    if (!created_ || destroyed_)
        return;
    destroyed_ = true;
    Hide();
    DoDestroy();
}

void TForm::DoCreate() {
    RunReportingErrors(OnCreate);
}

void TForm::DoDestroy() {
    RunReportingErrors(OnDestroy);
}

void TForm::RunReportingErrors(const TNotifyEvent& handler) {
    if (!handler)
        return;
    try {
        handler(this);
    } catch (const std::exception& error) {
        TFormHost* host = TFormHost::Current();
        if (!host)
            throw;
        host->HandleException(error);
    }
}

QSize TForm::FrameExtent() const {
    const QWidget* widget = Widget();
    if (!widget || borderStyle_ == bsNone || !widget->testAttribute(Qt::WA_WState_Created))
        return {0, 0};
    return widget->frameGeometry().size() - widget->size();
}

TRect TForm::ClientRect() const {
    const QWidget* widget = Widget();
    return widget ? Rect(0, 0, widget->width(), widget->height()) : TRect{};
}

void TForm::SetBounds(int left, int top, int width, int height) {
    const auto limit = [](int value, int low, int high) {
        if (high > 0)
            value = std::min(value, high);
        return std::max(value, low);
    };
    width = limit(width, constraints_.MinWidth(), constraints_.MaxWidth());
    height = limit(height, constraints_.MinHeight(), constraints_.MaxHeight());
    TWinControl::SetBounds(left, top, width, height);
}

void TForm::SetClientWidth(int width) {
    SetBounds(Left(), Top(), width + FrameExtent().width(), Height());
}

void TForm::SetClientHeight(int height) {
    SetBounds(Left(), Top(), Width(), height + FrameExtent().height());
}

void TForm::ApplyGeometry() {
    QWidget* widget = Widget();
    if (!widget)
        return;
    const QSize extent = FrameExtent();
    ApplyConstraints();
    // A visible window reports the move at once, which stores the old size as the bounds.
    const QSize size(std::max(Width() - extent.width(), 0),
                     std::max(Height() - extent.height(), 0));
    widget->move(Left(), Top());
    widget->resize(size);
}

void TForm::ApplyConstraints() {
    QWidget* widget = Widget();
    if (!widget)
        return;
    const QSize extent = FrameExtent();
    const bool fixed =
        borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin && borderStyle_ != bsNone;
    if (fixed) {
        widget->setFixedSize(std::max(Width() - extent.width(), 0),
                             std::max(Height() - extent.height(), 0));
        return;
    }
    const auto inner = [](int outer, int frame) {
        return outer > 0 ? std::max(outer - frame, 0) : 0;
    };
    widget->setMinimumSize(inner(constraints_.MinWidth(), extent.width()),
                           inner(constraints_.MinHeight(), extent.height()));
    const int maxWidth = constraints_.MaxWidth();
    const int maxHeight = constraints_.MaxHeight();
    widget->setMaximumSize(maxWidth > 0 ? inner(maxWidth, extent.width()) : QWIDGETSIZE_MAX,
                           maxHeight > 0 ? inner(maxHeight, extent.height()) : QWIDGETSIZE_MAX);
}

void TForm::WindowGeometryChanged() {
    const QWidget* widget = Widget();
    const QSize extent = FrameExtent();
    StoreBounds(widget->x(), widget->y(), widget->width() + extent.width(),
                widget->height() + extent.height());
}

void TForm::WindowStateChanged() {
    Invalidate();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_)
        return;
    // The client size stays; the outer size follows the new frame.
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    borderStyle_ = style;
    ApplyWindowFlags();
    SetBounds(Left(), Top(), clientWidth + FrameExtent().width(),
              clientHeight + FrameExtent().height());
    ApplyConstraints();
}

void TForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_)
        return;
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    QWidget* widget = Widget();
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case bsNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags =
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
        flags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case bsSizeable:
        flags = Qt::Window;
        break;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (widget->windowFlags() == flags)
        return;
    const bool shown = widget->isVisible();
    widget->setWindowFlags(flags); // hides a shown window
    if (shown)
        widget->show();
}

TWindowState TForm::WindowState() const {
    const Qt::WindowStates state = Widget()->windowState();
    if (state.testFlag(Qt::WindowMinimized))
        return wsMinimized;
    if (state.testFlag(Qt::WindowMaximized) || state.testFlag(Qt::WindowFullScreen))
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    if (state == WindowState())
        return;
    Qt::WindowStates qtState = Widget()->windowState();
    qtState &= ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == wsMinimized)
        qtState |= Qt::WindowMinimized;
    else if (state == wsMaximized)
        qtState |= Qt::WindowMaximized;
    Widget()->setWindowState(qtState);
}

void TForm::Show() {
    SetVisible(true);
    // The first tab stop starts with the focus, as on the desktop this program comes from.
    if (!Widget()->focusWidget()) {
        if (TWinControl* first = FirstTabStop())
            first->SetFocus();
    }
    Widget()->raise();
    Widget()->activateWindow();
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::Close() {
    if (closing_)
        return;
    closing_ = true;
    Hide();
    closing_ = false;
    if (TFormHost* host = TFormHost::Current())
        host->FormClosed(this);
}

void TForm::CloseRequested() {
    // The window system closes the window: the same as Close().
    Close();
}

void TForm::Repaint() {
    Widget()->repaint();
}

bool TForm::Active() const {
    return Widget()->isActiveWindow();
}

void TForm::ColorChanged() {
    canvas_.Brush()->SetColor(Color());
    TWinControl::ColorChanged();
}

void TForm::FontChanged() {
    canvas_.Font()->Assign(*Font());
    TWinControl::FontChanged();
}

void TForm::TextChanged() {
    Widget()->setWindowTitle(quenlo::GbkToUnicode(Caption()));
    TWinControl::TextChanged();
}

void TForm::PaintWidget(QPainter& painter) {
    painter.fillRect(Widget()->rect(), ToQColor(Color()));
    if (!OnPaint)
        return;
    canvas_.BeginPaint(&painter);
    OnPaint(this);
    canvas_.EndPaint();
}
