#include "platform/RadioButton.h"

#include "platform/core/Gbk.h"

#include <QRadioButton>

// Checks itself on a click and never clears itself: the group does that.
class TRadioButtonWidget : public QRadioButton {
public:
    explicit TRadioButtonWidget(TRadioButton* button) : button_(button) { setAutoExclusive(false); }
    void Detach() { button_ = nullptr; }

protected:
    void nextCheckState() override {
        if (button_)
            button_->SetChecked(true);
    }

private:
    TRadioButton* button_;
};

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
    auto* widget = new TRadioButtonWidget(this);
    widget->setFocusPolicy(Qt::ClickFocus);
    SetWidget(widget);
    SetBounds(0, 0, 113, 17);
    FontChanged();
}

TRadioButton::~TRadioButton() {
    ButtonWidget()->Detach();
}

TRadioButtonWidget* TRadioButton::ButtonWidget() const {
    return static_cast<TRadioButtonWidget*>(Widget());
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    ButtonWidget()->setChecked(checked);
    SetTabStop(checked);
    if (!checked)
        return;
    TurnSiblingsOff();
    if (!Loading())
        Click();
}

void TRadioButton::TurnSiblingsOff() {
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
        if (sibling && sibling != this)
            sibling->SetChecked(false);
    }
}

void TRadioButton::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    ButtonWidget()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft
                                                                  : Qt::LeftToRight);
}

void TRadioButton::TextChanged() {
    ButtonWidget()->setText(quenlo::GbkToUnicode(Caption()));
    TWinControl::TextChanged();
}

void TRadioButton::FontChanged() {
    TWinControl::FontChanged();
    QPalette palette = ButtonWidget()->palette();
    palette.setColor(QPalette::WindowText, ToQColor(Font()->Color()));
    ButtonWidget()->setPalette(palette);
}
