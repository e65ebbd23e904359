// Copying result lines: the keys and the list's menu put Unicode text on the clipboard, each line
// without the space that indents it in the list.
#include "QueryWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Way { CtrlC, CtrlInsert, MenuCopy, MenuCopyAll };

struct CopyCase {
    const char* name;
    Way way;
    int line; // the line clicked (right-clicked for the menu) first
    const char* copied;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

QPoint MiddleOfLine(TListBox& list, int index) {
    const TRect r = list.ItemRect(index);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// The open menu's item with that text, or nullptr.
QAction* MenuItem(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class ResultCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ResultCopy, PutsTheLinesOnTheClipboard) {
    const CopyCase& c = GetParam();
    QueryWindow window;
    window.Query(*window.Form().rbCity, "10"); // "", " 匹配内容如下：", "", " 010 北京市"
    QApplication::clipboard()->setText("before");
    TListBox& list = *window.Form().lstResult;
    QWidget* widget = list.Widget();

    switch (c.way) {
    case Way::CtrlC:
        QTest::mouseClick(widget, Qt::LeftButton, {}, MiddleOfLine(list, c.line));
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        break;
    case Way::CtrlInsert:
        QTest::mouseClick(widget, Qt::LeftButton, {}, MiddleOfLine(list, c.line));
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ControlModifier);
        break;
    case Way::MenuCopy:
    case Way::MenuCopyAll: {
        // QTest hands mouse events straight to the widget, so the context-menu event that the
        // window makes of a right press is sent here.
        const QPoint at = MiddleOfLine(list, c.line);
        QTest::mouseClick(widget, Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menuEvent);
        ASSERT_NE(MenuItem("复制"), nullptr);
        ASSERT_NE(MenuItem("复制全部"), nullptr);
        MenuItem(c.way == Way::MenuCopy ? "复制" : "复制全部")->trigger();
        QApplication::activePopupWidget()->close();
        break;
    }
    }
    EXPECT_EQ(list.ItemIndex(), c.line);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.copied));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ResultCopy,
    ::testing::Values(
        CopyCase{"CtrlCCopiesTheSelectedLine", Way::CtrlC, 3, "010 北京市"},
        CopyCase{"CtrlInsertToo", Way::CtrlInsert, 1, "匹配内容如下："},
        CopyCase{"AnEmptyLineCopiesAsEmpty", Way::CtrlC, 0, ""},
        CopyCase{"RightClickSelectsAndTheMenuCopiesIt", Way::MenuCopy, 3, "010 北京市"},
        CopyCase{"TheMenuCopiesAllLines", Way::MenuCopyAll, 3, "\n匹配内容如下：\n\n010 北京市\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultCopyWithoutSelection, LeavesTheClipboardAlone) {
    QueryWindow window;
    window.Query(*window.Form().rbCity, "10");
    QApplication::clipboard()->setText("before");
    window.Form().lstResult->SetFocus();
    QTest::keyClick(window.Form().lstResult->Widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// Qt's own menus read in Chinese, as the rest of the window does.
TEST(EditBoxMenu, IsInChinese) {
    QueryWindow window;
    auto* edit = qobject_cast<QLineEdit*>(window.Form().txtNum->Widget());
    ASSERT_NE(edit, nullptr);
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    EXPECT_TRUE(texts.filter("粘贴").size() == 1) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.filter("&Paste").isEmpty()) << texts.join(", ").toStdString();
}

} // namespace
