#pragma once

#include "platform/controls/WinControl.h"

#include <vector>

class TRadioButtonWidget;

// A radio button. The radio buttons of one parent form one group: checking one clears the
// others, and only the checked one is a tab stop. The arrow keys move the focus through the
// group in tab order, wrapping, and check the button they reach; Space checks the focused one.
// Becoming checked runs OnClick (not while a description is being applied).
class TRadioButton : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    explicit TRadioButton(TComponent* AOwner);
    ~TRadioButton() override;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // taRightJustify puts the text right of the button (the usual place), taLeftJustify left.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    std::optional<bool> AccessibleChecked() const override { return checked_; }
    // A screen reader's press checks the button.
    void AccessiblePress() override { SetChecked(true); }

protected:
    friend class TRadioButtonWidget;
    QAccessible::Role ClassAccessibleRole() const override { return QAccessible::RadioButton; }
    bool ClicksOnRelease() const override { return false; }
    void TextChanged() override;
    void FontChanged() override;

private:
    void TurnSiblingsOff();
    // The visible, enabled radio buttons of this one's parent, in tab order.
    std::vector<TRadioButton*> GroupInTabOrder() const;
    // Focuses and checks the button `step` places on in the group (negative: back).
    void SelectInGroup(int step);
    TRadioButtonWidget* ButtonWidget() const;

    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};
