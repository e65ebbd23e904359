#include "platform/Accessibility.h"

#include "platform/core/Gbk.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

const char* const RoleProperty = "quenloAccessibleRole";

// "&x" shows x underlined and "&&" shows "&".
QString WithoutAccelerators(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

QAccessible::Role RoleOf(const TControl& control) {
    const QVariant set = control.property(RoleProperty);
    if (set.isValid())
        return QAccessible::Role(set.toInt());
    if (qobject_cast<const TForm*>(&control))
        return QAccessible::Window;
    if (qobject_cast<const TRadioButton*>(&control))
        return QAccessible::RadioButton;
    if (qobject_cast<const TListBox*>(&control))
        return QAccessible::List;
    if (qobject_cast<const TSpeedButton*>(&control))
        return QAccessible::Button;
    if (qobject_cast<const TLabel*>(&control))
        return QAccessible::StaticText;
    if (qobject_cast<const TWinControl*>(&control))
        return QAccessible::Pane;
    return QAccessible::Client;
}

// A control: role, name and description from the control, and a press action for buttons and
// links, which clicks them, and for radio buttons, which checks them.
class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(QWidget* widget, TControl* control)
        : QAccessibleWidget(widget, RoleOf(*control)), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        if (control_ && kind == QAccessible::Name)
            return AccessibleName(*control_);
        if (control_ && kind == QAccessible::Description)
            return AccessibleDescription(*control_);
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && Pressable() && control_)
            Press();
        else
            QAccessibleWidget::doAction(name);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (auto* radio = qobject_cast<TRadioButton*>(control_.data())) {
            state.checkable = true;
            state.checked = radio->Checked();
        }
        return state;
    }

protected:
    TControl* Control() const { return control_; }

private:
    bool Pressable() const {
        return role() == QAccessible::Button || role() == QAccessible::Link ||
               role() == QAccessible::RadioButton;
    }

    void Press() {
        if (auto* radio = qobject_cast<TRadioButton*>(control_.data()))
            radio->SetChecked(true);
        else
            control_->Click();
    }

    QPointer<TControl> control_;
};

class TListBoxAccessible;

// One line of a list box, by its index.
class TListItemAccessible : public QAccessibleInterface {
public:
    TListItemAccessible(TListBoxAccessible* list, int index) : list_(list), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int Index() const { return index_; }

private:
    TListBox* List() const;

    TListBoxAccessible* list_;
    int index_;
};

// A list box whose children are its lines. The line interfaces are made when first asked for
// and go with the list's.
class TListBoxAccessible : public TControlAccessible {
public:
    TListBoxAccessible(QWidget* widget, TListBox* list) : TControlAccessible(widget, list) {}
    ~TListBoxAccessible() override {
        for (const auto& [index, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TListBox* List() const { return static_cast<TListBox*>(Control()); }

    int childCount() const override { return List() ? List()->Items()->Count() : 0; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = items_.find(index); found != items_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new TListItemAccessible(const_cast<TListBoxAccessible*>(this), index);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const TListItemAccessible*>(child);
        return item && item->parent() == this && item->isValid() ? item->Index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (!List())
            return nullptr;
        const TPoint at = List()->ScreenToClient({x, y});
        return child(List()->ItemAtPos(at));
    }

private:
    mutable std::map<int, QAccessible::Id> items_;
};

bool TListItemAccessible::isValid() const {
    return list_->isValid() && index_ < list_->childCount();
}

QWindow* TListItemAccessible::window() const {
    return list_->window();
}

QAccessibleInterface* TListItemAccessible::parent() const {
    return list_;
}

TListBox* TListItemAccessible::List() const {
    return list_->List();
}

QString TListItemAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid())
        return {};
    return quenlo::GbkToUnicode(List()->Items()->Strings(index_)).trimmed();
}

QRect TListItemAccessible::rect() const {
    if (!isValid())
        return {};
    const TRect r = List()->ItemRect(index_);
    const TPoint topLeft = List()->ClientToScreen({r.Left, r.Top});
    return QRect(topLeft.X, topLeft.Y, r.Width(), r.Height());
}

QAccessible::State TListItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    TListBox* list = List();
    state.selectable = true;
    state.focusable = true;
    state.selected = list->ItemIndex() == index_;
    state.focused = state.selected && list->Widget()->hasFocus();
    const int top = list->TopIndex();
    state.invisible = index_ < top || list->ItemRect(index_).Top >= list->Height();
    state.offscreen = state.invisible;
    return state;
}

// Every control's widget but the edit box's, whose interface (with its text editing) is Qt's.
QAccessibleInterface* CreateControlAccessible(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    TControl* control = widget ? TControl::FromWidget(widget) : nullptr;
    if (!control || control->Widget() != widget || qobject_cast<TEdit*>(control))
        return nullptr;
    if (auto* list = qobject_cast<TListBox*>(control))
        return new TListBoxAccessible(widget, list);
    return new TControlAccessible(widget, control);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(CreateControlAccessible);
}

void SetAccessibleRole(TControl& control, QAccessible::Role role) {
    control.setProperty(RoleProperty, int(role));
}

QString AccessibleName(const TControl& control) {
    const QString caption = WithoutAccelerators(quenlo::GbkToUnicode(control.Caption())).trimmed();
    if (!caption.isEmpty())
        return caption;
    const QString shortHint = quenlo::GbkToUnicode(GetShortHint(control.Hint()));
    return !shortHint.isEmpty() ? shortHint : AccessibleDescription(control);
}

QString AccessibleDescription(const TControl& control) {
    return quenlo::GbkToUnicode(GetLongHint(control.Hint()));
}
