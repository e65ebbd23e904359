#include "DescriptionFolder.h"
#include "TestApplication.h"
#include "TestForms.h"

#include "platform/core/Gbk.h"
#include "platform/description/FormError.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class FormReader : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        folder.Write("TTestBaseForm", TestBaseFormText);
        folder.Write("TTestForm", TestFormText);
        folder.Write("TTestFrame", TestFrameText);
    }

    DescriptionFolder folder;
};

std::string Gbk(const char* utf8) {
    std::string gbk;
    quenlo::UnicodeToGbk(QString::fromUtf8(utf8), gbk);
    return gbk;
}

TEST_F(FormReader, AppliesTheChainBaseFirstAndFillsTheFields) {
    TOwnedPtr<TTestForm> form(TComponent::Create<TTestForm>(nullptr));
    EXPECT_EQ(form->Name(), "TestForm");
    EXPECT_EQ(form->Caption(), "TestForm");
    EXPECT_EQ(form->Left(), 10);
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font()->Height(), -12);
    EXPECT_EQ(form->Font()->Name(), Gbk("宋体"));

    ASSERT_NE(form->pnlToolBar, nullptr);
    EXPECT_EQ(form->pnlToolBar->Owner(), form.get());
    EXPECT_EQ(form->pnlToolBar->Parent(), form.get());
    EXPECT_EQ(form->pnlToolBar->Caption(), Gbk(" 内容:"));
    EXPECT_EQ(form->pnlToolBar->BevelOuter(), bvLowered);

    ASSERT_NE(form->lblTitle, nullptr);
    EXPECT_EQ(form->lblTitle->Owner(), form.get());
    EXPECT_EQ(form->lblTitle->Parent(), form->pnlToolBar);
    EXPECT_EQ(form->lblTitle->Anchors(), TAnchors(akTop) | akRight);
    EXPECT_EQ(form->FindComponent("lblTitle"), form->lblTitle);
}

TEST_F(FormReader, SettlesTheLayoutAtTheEnd) {
    TOwnedPtr<TTestForm> form(TComponent::Create<TTestForm>(nullptr));
    EXPECT_EQ(form->pnlToolBar->BoundsRect(), Bounds(0, 0, 300, 30));
    EXPECT_EQ(form->Strip->BoundsRect(), Bounds(0, 180, 300, 20));
}

TEST_F(FormReader, BuildsAnInlineFrameFromItsOwnDescriptionThenTheOverrides) {
    TOwnedPtr<TTestForm> form(TComponent::Create<TTestForm>(nullptr));
    TTestFrame* strip = form->Strip;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Name(), "Strip");
    EXPECT_EQ(strip->Owner(), form.get());
    EXPECT_EQ(strip->Parent(), form.get());
    ASSERT_NE(strip->lblLink, nullptr);
    EXPECT_EQ(strip->lblLink->Owner(), strip);
    EXPECT_EQ(strip->lblLink->Parent(), strip);
    EXPECT_EQ(strip->lblLink->Color(), 0x00EAEAEA);
    EXPECT_EQ(strip->lblLink->Caption(), "Orvane");
    EXPECT_EQ(form->FindComponent("lblLink"), nullptr);
}

TEST_F(FormReader, BindsHandlersOnTheClassThatOwnsTheDescription) {
    TOwnedPtr<TTestForm> form(TComponent::Create<TTestForm>(nullptr));
    EXPECT_EQ(form->Calls, "create base-create "); // the most derived FormCreate, once
    form->pnlToolBar->Click();
    form->Strip->lblLink->OnMouseEnter(form->Strip->lblLink);
    form->Strip->lblLink->OnMouseLeave(form->Strip->lblLink);
    EXPECT_EQ(form->Calls, "create base-create panel-click strip-leave ");
    EXPECT_EQ(form->Strip->Calls, "frame-enter ");
}

#define BROKEN_FORM "object BrokenForm: TBrokenForm\n"

struct BrokenCase {
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* text;
    const char* message;
};

class FormReaderError : public testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override { RegisterTestClasses(); }
};

TEST_P(FormReaderError, SaysWhatAndWhere) {
    DescriptionFolder folder;
    folder.Write("TTestFrame", TestFrameText);
    folder.Write("TBrokenForm", GetParam().text);
    try {
        TOwnedPtr<TBrokenForm> form(TComponent::Create<TBrokenForm>(nullptr));
        FAIL() << "no error";
    } catch (const quenlo::EFormDescriptionError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FormReaderError,
    testing::Values(
        BrokenCase{"UnregisteredClass", BROKEN_FORM "  object btnGo: TButton\n  end\nend\n",
                   "Form description TBrokenForm, line 2, column 3: class TButton is not "
                   "registered"},
        BrokenCase{"NothingToInherit", BROKEN_FORM "  inherited pnlMissing: TPanel\n  end\nend\n",
                   "Form description TBrokenForm, line 2, column 3: no component "
                   "\"pnlMissing\" to inherit in \"BrokenForm\""},
        BrokenCase{"InheritedOfAnotherClass",
                   BROKEN_FORM
                   "  object pnlA: TPanel\n  end\n  inherited pnlA: TLabel\n  end\nend\n",
                   "Form description TBrokenForm, line 4, column 3: \"pnlA\" is a TPanel, not a "
                   "TLabel"},
        BrokenCase{"FieldOfAnotherClass", BROKEN_FORM "  object lblTitle: TPanel\n  end\nend\n",
                   "Form description TBrokenForm, line 2, column 3: field \"lblTitle\" of "
                   "TBrokenForm holds a TLabel, not a TPanel"},
        BrokenCase{"NameTaken",
                   BROKEN_FORM "  object pnlA: TPanel\n  end\n  object PNLA: TPanel\n  end\nend\n",
                   "Form description TBrokenForm, line 4, column 3: A component named PNLA "
                   "already exists"},
        BrokenCase{"ControlInALabel",
                   BROKEN_FORM
                   "  object lblA: TLabel\n    object lblB: TLabel\n    end\n  end\nend\n",
                   "Form description TBrokenForm, line 3, column 5: \"lblB\" cannot be placed in "
                   "\"lblA\", which holds no controls"},
        BrokenCase{"MissingHandler", BROKEN_FORM "  OnCreate = FormCreated\nend\n",
                   "Form description TBrokenForm, line 2, column 14: handler \"FormCreated\" for "
                   "\"OnCreate\" not found in TBrokenForm"},
        BrokenCase{"UnknownProperty",
                   BROKEN_FORM "  object pnlA: TPanel\n    Colour = clRed\n  end\nend\n",
                   "Form description TBrokenForm, line 3, column 5: TPanel has no property "
                   "\"Colour\""},
        BrokenCase{"UnknownColour", BROKEN_FORM "  Color = clMauve\nend\n",
                   "Form description TBrokenForm, line 2, column 11: \"clMauve\" is not a known "
                   "value for \"Color\""},
        BrokenCase{"InlineFrameOverride",
                   BROKEN_FORM
                   "  inline Strip: TTestFrame\n    inherited lblGone: TLabel\n    end\n  end\n"
                   "end\n",
                   "Form description TBrokenForm, line 3, column 5: no component \"lblGone\" to "
                   "inherit in \"Strip\""},
        BrokenCase{"AnotherClass", "object TestForm: TTestForm\nend\n",
                   "Form description TBrokenForm, line 1, column 1: the description of "
                   "TBrokenForm names the class TTestForm"},
        BrokenCase{"InlineRoot", "inline BrokenForm: TBrokenForm\nend\n",
                   "Form description TBrokenForm, line 1, column 1: a description begins with "
                   "\"object\" or \"inherited\""}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(FormReaderRoot, RefusesAFrameThatContainsItself) {
    RegisterTestClasses();
    DescriptionFolder folder;
    folder.Write("TTestFrame",
                 "object TestFrame: TTestFrame\n  inline Inner: TTestFrame\n  end\nend\n");
    try {
        TComponent::Create<TTestFrame>(nullptr);
        FAIL() << "no error";
    } catch (const quenlo::EFormDescriptionError& error) {
        EXPECT_STREQ(error.what(), "Form description TTestFrame, line 1, column 1: TTestFrame "
                                   "contains itself");
    }
}

} // namespace
