// The query window as a screen reader sees it, through Qt's accessibility interfaces.
#include "QueryWindow.h"

#include "platform/core/Gbk.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Every interface below `root`, depth first.
std::set<QAccessibleInterface*> Tree(QAccessibleInterface* root) {
    std::set<QAccessibleInterface*> all;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !all.insert(node).second)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(root);
    return all;
}

QAccessibleInterface* Interface(const TControl& control) {
    return QAccessible::queryAccessibleInterface(control.Widget());
}

struct AccessibleCase {
    const char* name;
    std::function<TControl*(TfrmMain&)> control;
    QAccessible::Role role;
    const char* accessibleName;
    const char* description;
};

void PrintTo(const AccessibleCase& c, std::ostream* out) {
    *out << c.name;
}

// The caption button whose hint starts with `hint`.
TControl* CaptionButton(TfrmMain& form, const char* hint) {
    for (int i = 0; i < form.ControlCount(); ++i) {
        TControl* control = form.Controls(i);
        if (quenlo::GbkToUnicode(control->Hint()).startsWith(QString::fromUtf8(hint)))
            return control;
    }
    return nullptr;
}

class AccessibleControls : public ::testing::TestWithParam<AccessibleCase> {};

TEST_P(AccessibleControls, HaveRoleNameAndDescriptionInTheTree) {
    const AccessibleCase& c = GetParam();
    QueryWindow window;
    TControl* control = c.control(window.Form());
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* node = Interface(*control);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Tree(Interface(window.Form())).count(node)) << "reachable from the window";
    EXPECT_EQ(node->role(), c.role);
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(node->text(QAccessible::Description), QString::fromUtf8(c.description));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleControls,
    ::testing::Values(
        AccessibleCase{"Window", [](TfrmMain& f) { return &f; }, QAccessible::Window,
                       "Quenlo v1.1.7", ""},
        AccessibleCase{"EditBox", [](TfrmMain& f) { return f.txtNum; }, QAccessible::EditableText,
                       "在这里输入查询内容", "在这里输入查询内容"},
        AccessibleCase{"RadioButton", [](TfrmMain& f) { return f.rbPostCode; },
                       QAccessible::RadioButton, "邮编", "按邮编查地区"},
        AccessibleCase{"FindButton", [](TfrmMain& f) { return f.btnFind; }, QAccessible::Button,
                       "查找", "查找指定信息"},
        AccessibleCase{"ResultList", [](TfrmMain& f) { return f.lstResult; }, QAccessible::List,
                       "查找信息结果", "查找信息结果"},
        AccessibleCase{"ToolBar", [](TfrmMain& f) { return f.pnlToolBar; }, QAccessible::Pane,
                       "内容:", ""},
        AccessibleCase{"SiteLink", [](TfrmMain& f) { return f.Author->lblOpenSite; },
                       QAccessible::Link, "Orvane", "https://www.orvane.example"},
        AccessibleCase{
            "MailLink", [](TfrmMain& f) { return f.Author->lblSendMail; }, QAccessible::Link,
            "林知远",
            "mailto:Orvane 林知远<lin.zhiyuan@orvane.example>?subject=关于[Quenlo v1.1.7]"},
        AccessibleCase{"CaptionBar", [](TfrmMain& f) { return f.CaptionLabel; },
                       QAccessible::TitleBar, "Quenlo v1.1.7", "标题栏"},
        AccessibleCase{"MinimiseButton", [](TfrmMain& f) { return CaptionButton(f, "最小化"); },
                       QAccessible::Button, "最小化", "将窗口最小化成图标"},
        AccessibleCase{"MaximiseButton", [](TfrmMain& f) { return f.MaxRestoreButton; },
                       QAccessible::Button, "最大化", "将窗口最大化以占满桌面"},
        AccessibleCase{"CloseButton", [](TfrmMain& f) { return CaptionButton(f, "关闭"); },
                       QAccessible::Button, "关闭", "关闭窗口"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the panes that merely hold other controls go without a name.
TEST(AccessibleTree, EveryInterfaceButALayoutPaneHasANameAndARole) {
    QueryWindow window;
    for (QAccessibleInterface* node : Tree(Interface(window.Form()))) {
        EXPECT_NE(node->role(), QAccessible::NoRole);
        EXPECT_NE(node->role(), QAccessible::Client);
        if (node->role() != QAccessible::Pane && node->role() != QAccessible::ListItem) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << node->role();
        }
    }
}

TEST(AccessibleTree, TheListShowsItsLinesAndTheSelectedOne) {
    QueryWindow window;
    QAccessibleInterface* list = Interface(*window.Form().lstResult);
    ASSERT_EQ(list->childCount(), UsageText().size());
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "使用说明：");
    EXPECT_EQ(list->child(17)->text(QAccessible::Name), UsageText().last().trimmed());

    window.Query(*window.Form().rbPostCode, "324000");
    window.Form().lstResult->SetItemIndex(4);
    QStringList lines;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* line = list->child(i);
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        EXPECT_EQ(line->parent(), list);
        EXPECT_EQ(list->indexOfChild(line), i);
        EXPECT_EQ(line->state().selected, i == 4) << i;
        lines << line->text(QAccessible::Name);
    }
    EXPECT_EQ(lines,
              QStringList({"", "匹配内容如下：", "", "324000 浙江 衢州", "324000 浙江 衢县"}));
}

TEST(AccessibleTree, PressingTheFindButtonRunsTheQuery) {
    QueryWindow window;
    window.Click(*window.Form().rbCity);
    window.TypeIntoEditBox("10");
    QAccessibleActionInterface* actions = Interface(*window.Form().btnFind)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.Lines(), QStringList({"", " 匹配内容如下：", "", " 010 北京市"}));
}

} // namespace
