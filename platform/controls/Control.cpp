#include "platform/controls/Control.h"

#include "base/Exceptions.h"
#include "base/GbkBytes.h"
#include "platform/controls/ControlWidget.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Gbk.h"
#include "platform/graphics/Painting.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<const QWidget*, TControl*>& WidgetControls() {
    static QHash<const QWidget*, TControl*> map;
    return map;
}

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The first "|" that stands for itself, not a GBK trail byte 0x7C ("眧" is B1 7C).
AnsiString::size_type HintBar(const AnsiString& hint) {
    return quenlo::FindAtCharBoundary(hint, "|");
}

} // namespace

AnsiString GetShortHint(const AnsiString& hint) {
    return hint.substr(0, HintBar(hint));
}

AnsiString GetLongHint(const AnsiString& hint) {
    const auto bar = HintBar(hint);
    return bar == AnsiString::npos ? hint : hint.substr(bar + 1);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    font_.OnChange = [this] {
        if (!inheriting_)
            parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    RemoveFromParent();
    if (widget_) {
        widget_->removeEventFilter(this);
        if (auto* own = dynamic_cast<TControlWidget*>(widget_.data()))
            own->Detach();
        WidgetControls().remove(widget_);
        delete widget_.data();
    }
}

TControl* TControl::FromWidget(const QWidget* widget) {
    const auto& map = WidgetControls();
    for (; widget; widget = widget->parentWidget()) {
        if (auto it = map.find(widget); it != map.end())
            return it.value();
    }
    return nullptr;
}

void TControl::SetWidget(QWidget* widget) {
    widget_ = widget;
    WidgetControls().insert(widget, this);
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover, false);
    widget->setGeometry(left_, top_, width_, height_);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    for (const TControl* above = parent; above; above = above->Parent()) {
        if (above == this)
            throw quenlo::Exception("Control cannot have itself as parent");
    }
    TWinControl* oldParent = parent_;
    RemoveFromParent();
    if (parent) {
        parent_ = parent;
        if (widget_) {
            widget_->setParent(parent->Widget());
            ApplyGeometry();
        }
        parent->InsertControl(this);
        InheritFont();
        InheritColor();
        InheritShowHint();
        UpdateAnchorOrigin();
        if (widget_)
            widget_->setVisible(visible_);
        if (align_ != alNone)
            parent->Realign();
        parent->UpdateTabChain();
    } else if (widget_) {
        widget_->hide();
        widget_->setParent(nullptr);
    }
    if (oldParent && align_ != alNone)
        oldParent->Realign();
}

void TControl::RemoveFromParent() {
    if (!parent_)
        return;
    parent_->RemoveControl(this);
    parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    ChangeBounds(left, top, width, height, true);
}

void TControl::SetBoundsFromLayout(const TRect& bounds) {
    ChangeBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), false);
}

void TControl::ChangeBounds(int left, int top, int width, int height, bool explicitChange) {
    // Qt's own limit on widget sizes; it also keeps right and bottom edges within int.
    constexpr int limit = QWIDGETSIZE_MAX;
    left = std::clamp(left, -limit, limit);
    top = std::clamp(top, -limit, limit);
    ConstrainSize(width, height);
    width = std::clamp(width, 0, limit);
    height = std::clamp(height, 0, limit);
    const bool moved = left != left_ || top != top_;
    const bool resized = width != width_ || height != height_;
    if (!moved && !resized) {
        if (explicitChange)
            UpdateAnchorOrigin();
        return;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    if (explicitChange) {
        UpdateAnchorOrigin();
        if (parent_ && align_ != alNone)
            parent_->Realign();
    }
    if (resized)
        Resize();
}

void TControl::StoreBounds(int left, int top, int width, int height) {
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized)
        Resize();
}

void TControl::ConstrainSize(int&, int&) const {}

void TControl::ApplyGeometry() {
    if (widget_)
        widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::UpdateAnchorOrigin() {
    hasAnchorOrigin_ = false;
    if (!parent_)
        return;
    const TRect client = parent_->ClientRect();
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    hasAnchorOrigin_ = true;
    anchorOrigin_ = BoundsRect();
    originParentWidth_ = client.Width();
    originParentHeight_ = client.Height();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_)
        return;
    align_ = align;
    if (align == alNone)
        UpdateAnchorOrigin();
    if (parent_)
        parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_)
        return;
    anchors_ = anchors;
    UpdateAnchorOrigin();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (widget_ && (parent_ || ShowsAsWindow()))
        widget_->setVisible(visible);
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
    EnabledChanged();
}

void TControl::SetCaption(const AnsiString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    UpdateAccessibleTexts();
    TextChanged();
}

void TControl::SetHint(const AnsiString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    UpdateToolTip();
    UpdateAccessibleTexts();
}

void TControl::SetShowHint(bool show) {
    parentShowHint_ = false;
    if (show == showHint_)
        return;
    showHint_ = show;
    HintChanged();
}

void TControl::SetParentShowHint(bool follow) {
    if (follow == parentShowHint_)
        return;
    parentShowHint_ = follow;
    InheritShowHint();
}

void TControl::InheritShowHint() {
    if (!parentShowHint_ || !parent_)
        return;
    if (parent_->ShowHint() != showHint_) {
        showHint_ = parent_->ShowHint();
        HintChanged();
    }
}

bool TControl::EffectiveShowHint() const {
    return showHint_;
}

void TControl::UpdateToolTip() {
    if (!widget_)
        return;
    const AnsiString tip = EffectiveShowHint() ? GetShortHint(hint_) : AnsiString();
    widget_->setToolTip(quenlo::GbkToUnicode(tip));
}

QAccessible::Role TControl::AccessibleRole() const {
    return accessibleRole_.value_or(ClassAccessibleRole());
}

void TControl::SetAccessibleRole(QAccessible::Role role) {
    accessibleRole_ = role;
}

QString TControl::AccessibleName() const {
    const QString caption = WithoutAccelerators(quenlo::GbkToUnicode(caption_)).trimmed();
    if (!caption.isEmpty())
        return caption;
    const QString shortHint = quenlo::GbkToUnicode(GetShortHint(hint_));
    return !shortHint.isEmpty() ? shortHint : AccessibleDescription();
}

QString TControl::AccessibleDescription() const {
    return quenlo::GbkToUnicode(GetLongHint(hint_));
}

// Most controls answer screen readers from their own state (Accessibility.h); the widget's own
// interface (the edit box's) reads the name and description set here.
void TControl::UpdateAccessibleTexts() {
    if (!widget_ || !DescribedByWidget())
        return;
    widget_->setAccessibleName(AccessibleName());
    widget_->setAccessibleDescription(AccessibleDescription());
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool follow) {
    if (follow == parentColor_)
        return;
    parentColor_ = follow;
    InheritColor();
}

void TControl::InheritColor() {
    if (!parentColor_ || !parent_ || parent_->Color() == color_)
        return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool follow) {
    if (follow == parentFont_)
        return;
    parentFont_ = follow;
    InheritFont();
}

void TControl::InheritFont() {
    if (!parentFont_ || !parent_)
        return;
    inheriting_ = true;
    font_.Assign(*parent_->Font());
    inheriting_ = false;
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    if (!widget_)
        return;
    if (cursor == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(ToQtCursor(cursor));
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::Invalidate() {
    if (widget_)
        widget_->update();
}

void TControl::Repaint() {
    if (widget_)
        widget_->repaint();
}

TPoint TControl::ClientToScreen(TPoint point) const {
    if (!widget_)
        return point;
    const QPoint global = widget_->mapToGlobal(QPoint(point.X, point.Y));
    return {global.x(), global.y()};
}

TPoint TControl::ScreenToClient(TPoint point) const {
    if (!widget_)
        return point;
    const QPoint local = widget_->mapFromGlobal(QPoint(point.X, point.Y));
    return {local.x(), local.y()};
}

void TControl::PaintWidget(QPainter&) {}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::FontChanged() {
    if (widget_)
        widget_->setFont(font_.ToQFont());
    Invalidate();
}

void TControl::ColorChanged() {
    Invalidate();
}
void TControl::TextChanged() {
    Invalidate();
}
void TControl::EnabledChanged() {
    Invalidate();
}
void TControl::HintChanged() {
    UpdateToolTip();
}
