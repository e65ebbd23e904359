#pragma once

#include "platform/WinControl.h"

class TRadioButtonWidget;

// A radio button. The radio buttons of one parent form one group: checking one clears the
// others, and only the checked one is a tab stop. Becoming checked runs OnClick (not while a
// description is being applied).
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

protected:
    friend class TRadioButtonWidget;
    bool ClicksOnRelease() const override { return false; }
    void TextChanged() override;
    void FontChanged() override;

private:
    void TurnSiblingsOff();
    TRadioButtonWidget* ButtonWidget() const;

    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};
