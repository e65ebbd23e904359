#include "platform/stdctrls/ListBox.h"

#include "platform/controls/ControlWidget.h"
#include "platform/core/Gbk.h"
#include "platform/graphics/Painting.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

// Takes the keyboard and the wheel for the list and shows the focus.
class TListBoxWidget : public TControlWidget {
public:
    explicit TListBoxWidget(TListBox* list) : TControlWidget(list), list_(list) {}
    void Detach() override {
        TControlWidget::Detach();
        list_ = nullptr;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (list_)
            list_->KeyDown(event->key());
    }
    void wheelEvent(QWheelEvent* event) override {
        if (list_)
            list_->Wheel(-event->angleDelta().y() / 120);
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    TListBox* list_;
};

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner, TOwnWidget{}) {
    auto* widget = new TListBoxWidget(this);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    SetWidget(widget);
    scrollBar_ = new QScrollBar(Qt::Vertical, widget);
    scrollBar_->hide();
    QObject::connect(scrollBar_, &QScrollBar::valueChanged, this,
                     [this](int value) { SetTopIndex(value); });
    items_.OnChange = [this] { ItemsChanged(); };
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

int TListBox::ItemHeight() const {
    return style_ == lbStandard ? std::max(Font()->PixelHeight() + 1, 1) : itemHeight_;
}

void TListBox::SetItemHeight(int height) {
    height = std::min(height, 255); // the most a list line can be high
    if (height == itemHeight_ || height <= 0)
        return;
    itemHeight_ = height;
    UpdateScrollBar();
    Invalidate();
}

void TListBox::SetStyle(TListBoxStyle style) {
    if (style == style_)
        return;
    style_ = style;
    UpdateScrollBar();
    Invalidate();
}

void TListBox::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    UpdateScrollBar();
    Invalidate();
}

void TListBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    MakeVisible(index);
    Invalidate();
    if (QAccessible::isActive() && index >= 0) {
        QAccessibleEvent selected(Widget(), QAccessible::Focus);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
    }
}

void TListBox::SetTopIndex(int index) {
    index = std::clamp(index, 0, std::max(items_.Count() - VisibleLines(), 0));
    if (index == topIndex_)
        return;
    topIndex_ = index;
    scrollBar_->setValue(index);
    Invalidate();
}

int TListBox::ScrollBarWidth() const {
    return scrollBar_->isVisibleTo(Widget()) ? scrollBar_->sizeHint().width() : 0;
}

TRect TListBox::ClientRect() const {
    const int edge = EdgeWidth();
    return Rect(0, 0, std::max(Width() - 2 * edge - ScrollBarWidth(), 0),
                std::max(Height() - 2 * edge, 0));
}

int TListBox::VisibleLines() const {
    return std::max(ClientRect().Height() / ItemHeight(), 1);
}

TRect TListBox::ItemRect(int index) const {
    const int edge = EdgeWidth();
    const int top = edge + (index - topIndex_) * ItemHeight();
    return Rect(edge, top, edge + ClientRect().Width(), top + ItemHeight());
}

int TListBox::ItemAtPos(TPoint point) const {
    const int edge = EdgeWidth();
    if (point.Y < edge)
        return -1;
    const int index = topIndex_ + (point.Y - edge) / ItemHeight();
    return index < items_.Count() ? index : -1;
}

int TListBox::ItemCount() const {
    return items_.Count();
}

QString TListBox::ItemText(int index) const {
    return quenlo::GbkToUnicode(items_.Strings(index)).trimmed();
}

QRect TListBox::ItemScreenRect(int index) const {
    const TRect r = ItemRect(index);
    const TPoint topLeft = ClientToScreen({r.Left, r.Top});
    return QRect(topLeft.X, topLeft.Y, r.Width(), r.Height());
}

int TListBox::ItemAtScreen(QPoint point) const {
    return ItemAtPos(ScreenToClient({point.x(), point.y()}));
}

// Selectable and focusable lines; the selected one has the focus while the list has; lines
// scrolled out of the list are invisible.
QAccessible::State TListBox::ItemState(int index) const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = itemIndex_ == index;
    state.focused = state.selected && Widget()->hasFocus();
    state.invisible = index < topIndex_ || ItemRect(index).Top >= Height();
    state.offscreen = state.invisible;
    return state;
}

void TListBox::ItemsChanged() {
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    UpdateScrollBar();
    Invalidate();
}

void TListBox::UpdateScrollBar() {
    const int edge = EdgeWidth();
    const int visibleLines = std::max((Height() - 2 * edge) / ItemHeight(), 1);
    const int hidden = items_.Count() - visibleLines;
    scrollBar_->setVisible(hidden > 0);
    if (hidden > 0) {
        const int width = scrollBar_->sizeHint().width();
        scrollBar_->setGeometry(Width() - edge - width, edge, width, Height() - 2 * edge);
        scrollBar_->setRange(0, hidden);
        scrollBar_->setPageStep(visibleLines);
    }
    SetTopIndex(std::min(topIndex_, std::max(hidden, 0)));
}

void TListBox::MakeVisible(int index) {
    if (index < 0)
        return;
    if (index < topIndex_)
        SetTopIndex(index);
    else if (index >= topIndex_ + VisibleLines())
        SetTopIndex(index - VisibleLines() + 1);
}

void TListBox::Resize() {
    UpdateScrollBar();
    TCustomControl::Resize();
}

void TListBox::Paint() {
    TCanvas& canvas = *Canvas();
    const bool focused = Widget()->hasFocus();
    const int focusIndex = itemIndex_ >= 0 ? itemIndex_ : 0;
    const int last = std::min(items_.Count(), topIndex_ + VisibleLines() + 1);
    for (int index = topIndex_; index < last; ++index) {
        const TRect rect = ItemRect(index);
        const bool selected = index == itemIndex_;
        canvas.Brush()->SetColor(selected ? clHighlight : Color());
        canvas.FillRect(rect);
        canvas.Font()->Assign(*Font());
        if (selected)
            canvas.Font()->SetColor(clHighlightText);
        canvas.DrawTextLine(Rect(rect.Left + 2, rect.Top, rect.Right, rect.Bottom),
                            items_.Strings(index), taLeftJustify, tlCenter, false);
        if (focused && index == focusIndex)
            canvas.DrawFocusRect(rect);
    }
    // Below the last line, and the border.
    const int edge = EdgeWidth();
    const TRect area = Rect(edge, edge, edge + ClientRect().Width(), edge + ClientRect().Height());
    const int filledTo = last > topIndex_ ? ItemRect(last - 1).Bottom : edge;
    canvas.Brush()->SetColor(Color());
    if (filledTo < area.Bottom)
        canvas.FillRect(Rect(area.Left, filledTo, area.Right, area.Bottom));
    if (borderStyle_ == bsSingle) {
        TRect rect = Rect(0, 0, Width(), Height());
        DrawSingleBorder(canvas, rect);
    }
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A right press selects too, so that the line under the pointer is the one its menu acts on.
    if (button == mbLeft || button == mbRight) {
        SetFocus();
        const int index = ItemAtPos({x, y});
        if (index >= 0)
            SetItemIndex(index);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TListBox::KeyDown(int key) {
    const int count = items_.Count();
    if (count == 0)
        return;
    int index = itemIndex_;
    switch (key) {
    case Qt::Key_Up:
        index = std::max(index - 1, 0);
        break;
    case Qt::Key_Down:
        index = std::min(index + 1, count - 1);
        break;
    case Qt::Key_PageUp:
        index = std::max(index - VisibleLines(), 0);
        break;
    case Qt::Key_PageDown:
        index = std::min(std::max(index, 0) + VisibleLines(), count - 1);
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = count - 1;
        break;
    default:
        return;
    }
    SetItemIndex(index);
    Click();
}

void TListBox::Wheel(int steps) {
    SetTopIndex(topIndex_ + 3 * steps);
}
