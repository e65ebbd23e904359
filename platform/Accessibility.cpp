#include "platform/Accessibility.h"

#include "platform/controls/AccessibleItems.h"
#include "platform/controls/Control.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

// A control: role, name and description from the control, and a press action for buttons and
// links, which clicks them, and for radio buttons, which checks them.
class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(QWidget* widget, TControl* control)
        : QAccessibleWidget(widget, control->AccessibleRole()), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        if (control_ && kind == QAccessible::Name)
            return control_->AccessibleName();
        if (control_ && kind == QAccessible::Description)
            return control_->AccessibleDescription();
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
        if (const std::optional<bool> checked =
                control_ ? control_->AccessibleChecked() : std::nullopt) {
            state.checkable = true;
            state.checked = *checked;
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

    void Press() { control_->AccessiblePress(); }

    QPointer<TControl> control_;
};

class TListAccessible;

// One line of a list, by its index.
class TListItemAccessible : public QAccessibleInterface {
public:
    TListItemAccessible(TListAccessible* list, int index) : list_(list), index_(index) {}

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
    const TAccessibleItems* Items() const;

    TListAccessible* list_;
    int index_;
};

// A control that lists lines (a list box), whose children are its lines. The line interfaces
// are made when first asked for and go with the list's.
class TListAccessible : public TControlAccessible {
public:
    TListAccessible(QWidget* widget, TControl* control) : TControlAccessible(widget, control) {}
    ~TListAccessible() override {
        for (const auto& [index, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    const TAccessibleItems* Items() const {
        return Control() ? Control()->AccessibleItems() : nullptr;
    }

    int childCount() const override { return Items() ? Items()->ItemCount() : 0; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = items_.find(index); found != items_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new TListItemAccessible(const_cast<TListAccessible*>(this), index);
        items_[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const TListItemAccessible*>(child);
        return item && item->parent() == this && item->isValid() ? item->Index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        return Items() ? child(Items()->ItemAtScreen({x, y})) : nullptr;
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

const TAccessibleItems* TListItemAccessible::Items() const {
    return list_->Items();
}

QString TListItemAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid())
        return {};
    return Items()->ItemText(index_);
}

QRect TListItemAccessible::rect() const {
    return isValid() ? Items()->ItemScreenRect(index_) : QRect();
}

QAccessible::State TListItemAccessible::state() const {
    return isValid() ? Items()->ItemState(index_) : QAccessible::State();
}

// Every control's widget but those whose own interface speaks for the control (the edit box's,
// with its text editing, is Qt's).
QAccessibleInterface* CreateControlAccessible(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    TControl* control = widget ? TControl::FromWidget(widget) : nullptr;
    if (!control || control->Widget() != widget || control->DescribedByWidget())
        return nullptr;
    if (control->AccessibleItems())
        return new TListAccessible(widget, control);
    return new TControlAccessible(widget, control);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(CreateControlAccessible);
}
