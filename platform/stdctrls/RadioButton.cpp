#include "platform/stdctrls/RadioButton.h"

#include "platform/core/Gbk.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

// Left and Up go back through the group, Right and Down forward.
int GroupStep(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Checks itself on a click and never clears itself: the group does that. The arrow keys move
// through the group.
class TRadioButtonWidget : public QRadioButton {
    // Its own class name, so that accessibility asks for the control's interface.
    Q_OBJECT

public:
    explicit TRadioButtonWidget(TRadioButton* button) : button_(button) { setAutoExclusive(false); }
    void Detach() { button_ = nullptr; }

protected:
    void nextCheckState() override {
        if (button_)
            button_->SetChecked(true);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int step = GroupStep(event->key());
        if (button_ && step != 0)
            button_->SelectInGroup(step);
        else
            QRadioButton::keyPressEvent(event);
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

std::vector<TRadioButton*> TRadioButton::GroupInTabOrder() const {
    std::vector<TRadioButton*> group;
    if (!Parent())
        return group;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
        if (sibling && sibling->Visible() && sibling->Enabled())
            group.push_back(sibling);
    }
    std::ranges::sort(group, {}, &TRadioButton::TabOrder);
    return group;
}

void TRadioButton::SelectInGroup(int step) {
    const std::vector<TRadioButton*> group = GroupInTabOrder();
    const auto at = std::ranges::find(group, this);
    if (at == group.end())
        return;
    const int count = int(group.size());
    TRadioButton* next = group[std::size_t(((at - group.begin()) + step % count + count) % count)];
    next->SetFocus();
    next->SetChecked(true);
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

#include "RadioButton.moc"
