#pragma once

#include "platform/system/Component.h"

#include <QKeySequence>

#include <memory>
#include <vector>

class QKeyEvent;
class QMenu;

// The menu a control shows on a right-click (its PopupMenu). Each item has a caption, a click
// handler and optionally a standard key (such as Copy: Ctrl+C and Ctrl+Insert) that runs it
// while the control has the keyboard focus. Qt's menu is made the first time it is shown.
class TPopupMenu : public TComponent {
    Q_OBJECT

public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    void Add(const AnsiString& caption, TNotifyEvent onClick,
             QKeySequence::StandardKey shortCut = QKeySequence::UnknownKey);
    // Shows the menu with its top-left corner at a screen position. Returns at once; the item
    // the user chooses runs later.
    void Popup(int x, int y);
    // Runs the item whose key `event` is; false when no item has it.
    bool IsShortCut(const QKeyEvent& event);

private:
    struct Item {
        AnsiString Caption;
        TNotifyEvent OnClick;
        QKeySequence::StandardKey ShortCut;
    };
    void Run(std::size_t index);

    std::vector<Item> items_;
    std::unique_ptr<QMenu> menu_;
};
