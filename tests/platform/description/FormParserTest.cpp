#include "platform/description/FormParser.h"
#include "platform/description/FormError.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quenlo {
namespace {

using Kind = FormValue::Kind;

TEST(FormParser, ReadsNestedBlocksPropertiesAndPlaces) {
    const FormDescription description =
        ParseFormDescription("\xEF\xBB\xBF# leading comment\r\n"
                             "Inherited frmMain: TfrmMain   // keywords ignore case\r\n"
                             "  Font.Height = -12\r\n"
                             "  object pnlToolBar: TPanel\n"
                             "    Align = alTop\n"
                             "    object txtNum: TEdit\n"
                             "    END\n"
                             "  end\n"
                             "  inline Author: TKwAuthorFrame\n"
                             "    inherited lblAuthor: TLabel\n"
                             "      Height = 15\n"
                             "    end\n"
                             "  end\n"
                             "  OnCreate = FormCreate\n"
                             "end\n",
                             "TfrmMain");
    EXPECT_EQ(description.ResourceName, "TfrmMain");
    const FormBlock& root = description.Root;
    EXPECT_EQ(root.Kind, FormBlockKind::Inherited);
    EXPECT_EQ(root.Name, "frmMain");
    EXPECT_EQ(root.ClassName, "TfrmMain");
    EXPECT_EQ(root.Place.Line, 2);
    EXPECT_EQ(root.Place.Column, 1);

    ASSERT_EQ(root.Properties.size(), 2u);
    EXPECT_EQ(root.Properties[0].Path, (std::vector<std::string>{"Font", "Height"}));
    EXPECT_EQ(root.Properties[0].Value.Integer, -12);
    EXPECT_EQ(root.Properties[0].Place.Line, 3);
    EXPECT_EQ(root.Properties[0].Place.Column, 3);
    EXPECT_EQ(root.Properties[0].Value.Place.Column, 17);
    EXPECT_EQ(root.Properties[1].Path, std::vector<std::string>{"OnCreate"});
    EXPECT_EQ(root.Properties[1].Value.Text, "FormCreate");

    ASSERT_EQ(root.Children.size(), 2u);
    const FormBlock& toolBar = root.Children[0];
    EXPECT_EQ(toolBar.Kind, FormBlockKind::Object);
    EXPECT_EQ(toolBar.ClassName, "TPanel");
    ASSERT_EQ(toolBar.Children.size(), 1u);
    EXPECT_EQ(toolBar.Children[0].Name, "txtNum");
    const FormBlock& author = root.Children[1];
    EXPECT_EQ(author.Kind, FormBlockKind::Inline);
    ASSERT_EQ(author.Children.size(), 1u);
    EXPECT_EQ(author.Children[0].Kind, FormBlockKind::Inherited);
    EXPECT_EQ(author.Children[0].Place.Line, 10);
    EXPECT_EQ(author.Children[0].Place.Column, 5);
}

struct ValueCase {
    friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* source;
    Kind kind;
    std::int32_t integer;
    std::string text;
    std::vector<std::string> items;
};

class FormParserValue : public testing::TestWithParam<ValueCase> {};

TEST_P(FormParserValue, ReadsTheValue) {
    const ValueCase& c = GetParam();
    const std::string text = std::string("object A: TA\n  P = ") + c.source + "\nend\n";
    const FormDescription description = ParseFormDescription(text, "T");
    ASSERT_EQ(description.Root.Properties.size(), 1u);
    const FormValue& value = description.Root.Properties[0].Value;
    EXPECT_EQ(value.ValueKind, c.kind);
    EXPECT_EQ(value.Integer, c.integer);
    EXPECT_EQ(value.Text, c.text);
    EXPECT_EQ(value.Items, c.items);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormParserValue,
    testing::Values(
        ValueCase{"Decimal", "288", Kind::Integer, 288, "", {}},
        ValueCase{"Negative", "-12", Kind::Integer, -12, "", {}},
        ValueCase{"Smallest", "-2147483648", Kind::Integer, INT32_MIN, "", {}},
        ValueCase{"Largest", "2147483647", Kind::Integer, INT32_MAX, "", {}},
        ValueCase{"HexColour", "$00EAEAEA", Kind::Integer, 0x00EAEAEA, "", {}},
        ValueCase{"HexLowerCase", "$ff", Kind::Integer, 255, "", {}},
        ValueCase{"HexFullPattern", "$FFFFFFFF", Kind::Integer, -1, "", {}},
        ValueCase{"NegativeHex", "-$10", Kind::Integer, -16, "", {}},
        ValueCase{"Identifier", "clBtnFace", Kind::Identifier, 0, "clBtnFace", {}},
        ValueCase{"Boolean", "True", Kind::Identifier, 0, "True", {}},
        ValueCase{"String", "'KwForm'", Kind::String, 0, "KwForm", {}},
        ValueCase{"DoubledQuote", "'it''s'''", Kind::String, 0, "it's'", {}},
        ValueCase{"EmptyString", "''", Kind::String, 0, "", {}},
        ValueCase{
            "HashInString", "'#1 // not a comment'", Kind::String, 0, "#1 // not a comment", {}},
        ValueCase{"ChineseToGbk", "'宋体'", Kind::String, 0, "\xCB\xCE\xCC\xE5", {}},
        ValueCase{"IdeographicSpace", "'　'", Kind::String, 0, "\xA1\xA1", {}},
        ValueCase{
            "Set", "[akLeft, akTop,akRight]", Kind::Set, 0, "", {"akLeft", "akTop", "akRight"}},
        ValueCase{"EmptySet", "[ ]", Kind::Set, 0, "", {}},
        ValueCase{"StringList",
                  "(\n    ''\n    ' 现有数据：'\n    'a''b')",
                  Kind::StringList,
                  0,
                  "",
                  {"", " \xCF\xD6\xD3\xD0\xCA\xFD\xBE\xDD\xA3\xBA", "a'b"}},
        ValueCase{"EmptyStringList", "()", Kind::StringList, 0, "", {}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

struct ErrorCase {
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* source;
    const char* message;
};

class FormParserError : public testing::TestWithParam<ErrorCase> {};

TEST_P(FormParserError, SaysWhatAndWhere) {
    const ErrorCase& c = GetParam();
    try {
        ParseFormDescription(c.source, "TKwForm");
        FAIL() << "no error for " << c.source;
    } catch (const EFormDescriptionError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FormParserError,
    testing::Values(
        ErrorCase{"EmptyText", "  # nothing\n",
                  "Form description TKwForm, line 2, column 1: expected \"object\", "
                  "\"inherited\" or \"inline\", found the end of the description"},
        ErrorCase{"MissingEnd", "object A: TA\n  Left = 1\n",
                  "Form description TKwForm, line 3, column 1: \"end\" missing for \"A\" "
                  "opened at line 1"},
        ErrorCase{"MissingEquals", "object A: TA\n  Left 1\nend",
                  "Form description TKwForm, line 2, column 8: expected \"=\" after \"Left\", "
                  "found the number 1"},
        ErrorCase{"MissingColon", "object A TA\nend",
                  "Form description TKwForm, line 1, column 10: expected \":\" after the "
                  "component name, found \"TA\""},
        ErrorCase{"MissingValue", "object A: TA\n  Left =\nend",
                  "Form description TKwForm, line 3, column 1: expected a value, found \"end\""},
        ErrorCase{"DanglingDot", "object A: TA\n  Font. = 1\nend",
                  "Form description TKwForm, line 2, column 9: expected a property name after "
                  "\".\", found \"=\""},
        ErrorCase{"OpenString", "object A: TA\n  Caption = 'abc\nend",
                  "Form description TKwForm, line 2, column 13: string not closed on its line"},
        ErrorCase{"TooLarge", "object A: TA\n  Left = 2147483648\nend",
                  "Form description TKwForm, line 2, column 10: number out of the 32-bit range"},
        ErrorCase{"HexTooLarge", "object A: TA\n  Color = $100000000\nend",
                  "Form description TKwForm, line 2, column 11: number out of the 32-bit range"},
        ErrorCase{"HexWithoutDigits", "object A: TA\n  Color = $\nend",
                  "Form description TKwForm, line 2, column 11: expected hexadecimal digits "
                  "after \"$\""},
        ErrorCase{"LetterInNumber", "object A: TA\n  Left = 12px\nend",
                  "Form description TKwForm, line 2, column 12: unexpected character \"p\" in a "
                  "number"},
        ErrorCase{"SetWithoutComma", "object A: TA\n  Anchors = [akLeft akTop]\nend",
                  "Form description TKwForm, line 2, column 21: expected \",\" or \"]\" in the "
                  "set, found \"akTop\""},
        ErrorCase{"NumberInList", "object A: TA\n  Items = ('a' 1)\nend",
                  "Form description TKwForm, line 2, column 16: expected \")\" or a string in "
                  "the list, found the number 1"},
        ErrorCase{"StrayCharacter", "object A: TA\n  @Left = 1\nend",
                  "Form description TKwForm, line 2, column 3: unexpected character \"@\""},
        ErrorCase{"ControlByte", "object A: TA\n\x01\nend",
                  "Form description TKwForm, line 2, column 1: unexpected byte 0x01"},
        ErrorCase{"ColumnsCountCharacters", "object A: TA\n  Caption = '宋体' @\nend",
                  "Form description TKwForm, line 2, column 18: unexpected character \"@\""},
        ErrorCase{"TextAfterEnd", "object A: TA\nend\nobject B: TB\nend",
                  "Form description TKwForm, line 3, column 1: \"object\" after the final "
                  "\"end\""},
        ErrorCase{"NoGbkForm", "object A: TA\n  Caption = 'x😀'\nend",
                  "Form description TKwForm, line 2, column 13: string holds a character that "
                  "GBK cannot hold"},
        ErrorCase{"BadUtf8", "object A: TA\n  Caption = '\xC3('\nend",
                  "Form description TKwForm, line 2, column 13: string is not valid UTF-8"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(FormParser, RefusesNestingBeyondTheLimit) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "object A: TA\n";
    try {
        ParseFormDescription(text, "T");
        FAIL();
    } catch (const EFormDescriptionError& error) {
        EXPECT_EQ(error.Place().Line, 65);
        EXPECT_NE(std::string(error.what()).find("nested more than 64 deep"), std::string::npos);
    }
}

} // namespace
} // namespace quenlo
