#pragma once

#include "platform/controls/AccessibleItems.h"
#include "platform/controls/CustomControl.h"
#include "platform/system/Strings.h"

class QScrollBar;

// A list of lines, one selectable. Every line is drawn the default owner-drawn way: its band
// (ItemHeight high) filled with the background colour, or the highlight colour when selected
// (text then in the highlight-text colour); the text on one line, vertically centred, 2 pixels
// from the left, "&" shown as itself; a focus rectangle on the line with the keyboard focus.
// Changes to Items inside BeginUpdate/EndUpdate repaint once.
class TListBox : public TCustomControl, private TAccessibleItems {
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE SetTopIndex)
    Q_PROPERTY(Vcl::TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)

public:
    explicit TListBox(TComponent* AOwner);

    TStrings* Items() { return &items_; }
    int ItemHeight() const;
    void SetItemHeight(int height);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    // Lines are always kept in the order they were added.
    bool Sorted() const { return false; }
    void SetSorted(bool) {}

    // The rectangle of line `index` in client coordinates.
    TRect ItemRect(int index) const;
    int ItemAtPos(TPoint point) const;

    const TAccessibleItems* AccessibleItems() const override { return this; }

protected:
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::List; }
    friend class TListBoxWidget;
    TRect ClientRect() const override;
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int key);
    void Wheel(int steps);

private:
    int ItemCount() const override;
    QString ItemText(int index) const override;
    QRect ItemScreenRect(int index) const override;
    int ItemAtScreen(QPoint point) const override;
    QAccessible::State ItemState(int index) const override;

    int VisibleLines() const;
    void ItemsChanged();
    void UpdateScrollBar();
    void MakeVisible(int index);
    int EdgeWidth() const { return borderStyle_ == bsSingle ? 2 : 0; }
    int ScrollBarWidth() const;

    TStrings items_;
    QScrollBar* scrollBar_ = nullptr;
    int itemHeight_ = 16;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    TListBoxStyle style_ = lbStandard;
    TFormBorderStyle borderStyle_ = bsSingle;
};
