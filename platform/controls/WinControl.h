#pragma once

#include "platform/controls/Control.h"

#include <vector>

// A control that holds other controls. Its control list keeps graphic (non-windowed) controls
// first, then windowed ones, each in insertion order; graphic controls are stacked below the
// windowed ones, later ones above earlier ones. Destroying it destroys its child controls first.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
    Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)

public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(std::size_t(index)); }

    // Lays out the children (align, then anchors) now, or at the end of the current batch.
    void Realign();
    // The VCL names for a layout batch (see TAlignGuard).
    // The client area less borders and bevels: where aligned children go.
    TRect AlignRect() const;

    // Position in the parent's tab order, 0 first; setting it moves the control there.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // The first control in tab order (depth first) that is a visible, enabled tab stop.
    TWinControl* FirstTabStop() const;
    bool Focused() const;
    bool CanFocus() const;
    void SetFocus();

    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    friend class TControl;
    bool IsWindowed() const override { return true; }
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::Pane; }
    // Takes borders and bevels off the client area (panels do).
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void KeyPress(char& key);
    // Applies focus policy and the tab chain of the whole window.
    void UpdateTabChain();
    void FontChanged() override;
    void ColorChanged() override;
    void HintChanged() override;
    void Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void AlignNow();
    void ApplyFocusPolicy();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool realignPending_ = false;
};

// Defers every layout while it lives (nested guards make one batch); when the outermost guard
// ends, each control that asked for a layout is laid out once, parents before children.
class TAlignGuard {
public:
    TAlignGuard();
    ~TAlignGuard();
    TAlignGuard(const TAlignGuard&) = delete;
    TAlignGuard& operator=(const TAlignGuard&) = delete;
};
