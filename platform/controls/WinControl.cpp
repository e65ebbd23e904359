#include "platform/controls/WinControl.h"

#include "platform/controls/AlignLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

int alignBatchDepth = 0;
std::vector<QPointer<TWinControl>>& PendingRealigns() {
    static std::vector<QPointer<TWinControl>> pending;
    return pending;
}

int Depth(const TControl* control) {
    int depth = 0;
    for (; control; control = control->Parent())
        ++depth;
    return depth;
}

void FlushPendingRealigns() {
    auto pending = std::move(PendingRealigns());
    PendingRealigns().clear();
    std::erase_if(pending, [](const QPointer<TWinControl>& c) { return c.isNull(); });
    std::ranges::stable_sort(pending, {}, [](const QPointer<TWinControl>& c) { return Depth(c); });
    for (const auto& control : pending) {
        if (control)
            control->Realign();
    }
}

} // namespace

TAlignGuard::TAlignGuard() {
    ++alignBatchDepth;
}

TAlignGuard::~TAlignGuard() {
    if (--alignBatchDepth == 0)
        FlushPendingRealigns();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    while (!controls_.empty())
        controls_.back()->Free(); // leaves this list on its way out
}

void TWinControl::InsertControl(TControl* control) {
    if (std::ranges::find(controls_, control) == controls_.end()) {
        // Graphic controls go before the first windowed one, windowed ones at the end.
        auto at = controls_.end();
        if (!control->IsWindowed())
            at = std::ranges::find_if(controls_, [](TControl* c) { return c->IsWindowed(); });
        controls_.insert(at, control);
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            tabList_.push_back(windowed);
    }
    QWidget* widget = control->Widget();
    if (!widget || widget->parentWidget() != Widget())
        return;
    if (control->IsWindowed()) {
        widget->raise();
        return;
    }
    auto firstWindowed =
        std::ranges::find_if(controls_, [](TControl* c) { return c->IsWindowed(); });
    if (firstWindowed != controls_.end() && (*firstWindowed)->Widget())
        widget->stackUnder((*firstWindowed)->Widget());
    else
        widget->raise();
}

void TWinControl::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    std::erase(tabList_, control);
}

TRect TWinControl::AlignRect() const {
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    return rect;
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::Realign() {
    if (alignBatchDepth > 0) {
        if (!realignPending_) {
            realignPending_ = true;
            PendingRealigns().emplace_back(this);
        }
        return;
    }
    realignPending_ = false;
    AlignNow();
}

void TWinControl::AlignNow() {
    if (controls_.empty())
        return;
    std::vector<TLayoutItem> items;
    items.reserve(controls_.size());
    for (TControl* control : controls_) {
        TLayoutItem item;
        item.Align = control->align_;
        item.Anchors = control->anchors_;
        item.Visible = control->visible_;
        item.Bounds = control->BoundsRect();
        item.HasOrigin = control->hasAnchorOrigin_;
        item.Origin = control->anchorOrigin_;
        item.OriginParentWidth = control->originParentWidth_;
        item.OriginParentHeight = control->originParentHeight_;
        items.push_back(item);
    }
    const TRect client = ClientRect();
    ArrangeControls(items, AlignRect(), client.Width(), client.Height());
    // Children may go while we place them (a resize handler can free one): work on a copy.
    std::vector<QPointer<TControl>> children(controls_.begin(), controls_.end());
    for (std::size_t i = 0; i < children.size(); ++i) {
        TControl* control = children[i];
        if (!control)
            continue;
        control->hasAnchorOrigin_ = items[i].HasOrigin;
        control->anchorOrigin_ = items[i].Origin;
        control->originParentWidth_ = items[i].OriginParentWidth;
        control->originParentHeight_ = items[i].OriginParentHeight;
        control->SetBoundsFromLayout(items[i].Bounds);
    }
}

void TWinControl::Resize() {
    Realign();
    TControl::Resize();
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    return int(std::ranges::find(list, this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    order = std::clamp(order, 0, int(list.size()) - 1);
    if (order == TabOrder())
        return;
    std::erase(list, this);
    list.insert(list.begin() + order, this);
    Parent()->UpdateTabChain();
}

void TWinControl::SetTabStop(bool tabStop) {
    if (tabStop == tabStop_)
        return;
    tabStop_ = tabStop;
    ApplyFocusPolicy();
}

void TWinControl::ApplyFocusPolicy() {
    QWidget* widget = Widget();
    if (!widget || widget->focusPolicy() == Qt::NoFocus)
        return;
    widget->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::UpdateTabChain() {
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    std::vector<QWidget*> chain;
    auto collect = [&chain](auto&& self, const TWinControl* container) -> void {
        for (TWinControl* child : container->tabList_) {
            QWidget* widget = child->Widget();
            if (widget && widget->focusPolicy() != Qt::NoFocus)
                chain.push_back(widget);
            self(self, child);
        }
    };
    collect(collect, top);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

TWinControl* TWinControl::FirstTabStop() const {
    for (TWinControl* child : tabList_) {
        if (!child->Visible() || !child->Enabled())
            continue;
        if (child->TabStop())
            return child;
        if (TWinControl* inner = child->FirstTabStop())
            return inner;
    }
    return nullptr;
}

bool TWinControl::Focused() const {
    return Widget() && Widget()->hasFocus();
}

bool TWinControl::CanFocus() const {
    return Widget() && Widget()->isVisible() && Widget()->isEnabled();
}

void TWinControl::SetFocus() {
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* child : std::vector<TControl*>(controls_))
        child->InheritFont();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* child : std::vector<TControl*>(controls_))
        child->InheritColor();
}

void TWinControl::HintChanged() {
    TControl::HintChanged();
    for (TControl* child : std::vector<TControl*>(controls_))
        child->InheritShowHint();
}

bool TWinControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (PopupMenu && PopupMenu->IsShortCut(*keyEvent))
                return true;
            const QString text = keyEvent->text();
            // Only characters of one byte (ASCII and control keys) make a key press.
            if (text.size() == 1 && text[0].unicode() < 0x80) {
                char key = char(text[0].unicode());
                const char typed = key;
                KeyPress(key);
                if (key == 0)
                    return true;
                if (key != typed) {
                    // The handler typed another character: deliver that one instead.
                    QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier,
                                       QString(QChar(uchar(key))));
                    watched->removeEventFilter(this);
                    QApplication::sendEvent(watched, &replaced);
                    watched->installEventFilter(this);
                    return true;
                }
            }
            break;
        }
        case QEvent::FocusIn:
            if (OnEnter)
                OnEnter(this);
            break;
        case QEvent::FocusOut:
            if (OnExit)
                OnExit(this);
            break;
        default:
            break;
        }
    }
    return TControl::eventFilter(watched, event);
}
