#include "platform/system/PopupMenu.h"

#include "platform/core/Gbk.h"

#include <QKeyEvent>
#include <QMenu>

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Add(const AnsiString& caption, TNotifyEvent onClick,
                     QKeySequence::StandardKey shortCut) {
    items_.push_back({caption, std::move(onClick), shortCut});
    menu_.reset(); // made again, with the new item, when next shown
}

void TPopupMenu::Popup(int x, int y) {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            QAction* action = menu_->addAction(quenlo::GbkToUnicode(items_[i].Caption));
            // Shows the key beside the caption; the key itself works through IsShortCut.
            action->setShortcut(QKeySequence(items_[i].ShortCut));
            action->setShortcutContext(Qt::WidgetShortcut);
            QObject::connect(action, &QAction::triggered, this, [this, i] { Run(i); });
        }
    }
    menu_->popup(QPoint(x, y));
}

bool TPopupMenu::IsShortCut(const QKeyEvent& event) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ShortCut != QKeySequence::UnknownKey && event.matches(items_[i].ShortCut)) {
            Run(i);
            return true;
        }
    }
    return false;
}

void TPopupMenu::Run(std::size_t index) {
    if (index < items_.size() && items_[index].OnClick)
        items_[index].OnClick(this);
}
