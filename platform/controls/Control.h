#pragma once

#include "platform/controls/ControlWidget.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/system/Component.h"
#include "platform/system/PopupMenu.h"
#include "platform/system/Types.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <optional>

class QEvent;
class QPainter;
class TWinControl;
class TAccessibleItems;

// A visible element: one QWidget, placed in a parent control, with VCL bounds, alignment,
// anchors, colours, font, hint and mouse events. Every QWidget of the program maps back to its
// control (FromWidget), for hit tests and hints.
class TControl : public TComponent, public TWidgetClient {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(AnsiString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(AnsiString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TNotifyEvent OnMouseEnter MEMBER OnMouseEnter)
    Q_PROPERTY(TNotifyEvent OnMouseLeave MEMBER OnMouseLeave)
    Q_PROPERTY(TNotifyEvent OnResize MEMBER OnResize)

public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    // The control that `widget` or its nearest ancestor widget belongs to, or nullptr.
    static TControl* FromWidget(const QWidget* widget);

    TWinControl* Parent() const { return parent_; }
    // Places the control in `parent` (last in its control list); the owner never changes.
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    // The area children are placed in, in the control's own coordinates.
    virtual TRect ClientRect() const { return Rect(0, 0, width_, height_); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    // Hints are "short|long"; see GetShortHint and GetLongHint.
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool follow);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // Runs OnClick, as a click of the user does.
    virtual void Click();
    // Marks the control for painting; Repaint paints it at once.
    void Invalidate();
    virtual void Repaint();

    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;
    // True while the application's idle processing has the pointer on this control.
    bool MouseInControl() const { return mouseInControl_; }

    // Pointer entering and leaving, delivered by the application's idle processing.
    void MouseEnter();
    void MouseLeave();

    // What screen readers learn of the control (platform/Accessibility.h). The role is the
    // class's unless SetAccessibleRole gave this control its own (a label that acts as a button).
    QAccessible::Role AccessibleRole() const;
    void SetAccessibleRole(QAccessible::Role role);
    // The caption without its accelerator marks, else the hint's short part, else its long part.
    virtual QString AccessibleName() const;
    // The hint's long part.
    virtual QString AccessibleDescription() const;
    // Whether the widget's own interface speaks for the control (the edit box's, Qt's, which
    // handles its text editing); the widget then carries the name and description.
    virtual bool DescribedByWidget() const { return false; }
    // Whether the control is checked, for one that can be.
    virtual std::optional<bool> AccessibleChecked() const { return std::nullopt; }
    // A screen reader's press: a click, unless the control acts otherwise.
    virtual void AccessiblePress() { Click(); }
    // The lines of a control that lists them, else nullptr.
    virtual const TAccessibleItems* AccessibleItems() const { return nullptr; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    // Shown on a right-click; its items' keys work while the control has the focus.
    QPointer<TPopupMenu> PopupMenu;

protected:
    friend class TWinControl;

    // Called once by the concrete class's constructor.
    void SetWidget(QWidget* widget);
    // The role screen readers give controls of the class.
    virtual QAccessible::Role ClassAccessibleRole() const { return QAccessible::Client; }
    virtual bool IsWindowed() const { return false; }
    // Forms show as windows of their own; other controls only inside a parent.
    virtual bool ShowsAsWindow() const { return false; }

    void PaintWidget(QPainter& painter) override;
    // Shows PopupMenu, when there is one.
    bool PopupContextMenu(QPoint screenPos) override;
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DblClick();
    // Whether a left press and release on the control is a click (buttons decide themselves).
    virtual bool ClicksOnRelease() const { return true; }
    virtual void MouseEntered();
    virtual void MouseLeft();
    virtual void Resize();

    // Notifications after a change; the defaults repaint and pass the change on.
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void TextChanged();
    virtual void EnabledChanged();
    virtual void HintChanged();

    // Adjusts a new size before it is taken (auto-sized controls keep their own).
    virtual void ConstrainSize(int& width, int& height) const;
    // Puts the widget where the bounds say; forms place their window instead.
    virtual void ApplyGeometry();
    // Bounds from the parent's layout: no new anchor origin.
    void SetBoundsFromLayout(const TRect& bounds);
    // Remembers the bounds and the parent's size that the anchors keep distances from.
    void UpdateAnchorOrigin();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Takes the parent's font or colour while ParentFont or ParentColor holds.
    void InheritFont();
    void InheritColor();
    void InheritShowHint();
    void UpdateToolTip();
    void UpdateAccessibleTexts();

    // Bounds cache changed by a window system resize of a top-level form.
    void StoreBounds(int left, int top, int width, int height);

private:
    void ChangeBounds(int left, int top, int width, int height, bool explicitChange);
    void RemoveFromParent();
    bool EffectiveShowHint() const;

    QPointer<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_ = TAnchors(akLeft) | akTop;
    TRect anchorOrigin_;
    int originParentWidth_ = 0;
    int originParentHeight_ = 0;
    bool hasAnchorOrigin_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString caption_;
    AnsiString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TColor color_ = clWindow;
    bool parentColor_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool inheriting_ = false;
    TCursor cursor_ = crDefault;
    std::optional<QAccessible::Role> accessibleRole_;
    bool mouseInControl_ = false;
    bool pressed_ = false;
};

// The short part of a hint (before the first "|") and the long part (after it, or the whole).
AnsiString GetShortHint(const AnsiString& hint);
AnsiString GetLongHint(const AnsiString& hint);
