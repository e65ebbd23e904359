#include "lookup/KeyedTextTable.h"

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quenlo {
namespace {

using test::G;

KeyedTextTable TableOf(std::string bytes) {
    TMemoryStream stream(std::move(bytes));
    return KeyedTextTable(stream);
}

std::vector<std::string> RowsOf(const KeyedTextTable& table) {
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < table.Count(); ++i)
        rows.emplace_back(table.Strings(i));
    return rows;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> rows;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

const SplitCase kSplitCases[] = {
    {"LineEndAtTheEndAddsNoRow", "10=a\r\n20=b\r\n", {"10=a", "20=b"}},
    {"LastLineWithoutLineEnd", "10=a\r\n740000=b", {"10=a", "740000=b"}},
    {"LoneLfAndLoneCr", "1=a\n2=b\r3=c", {"1=a", "2=b", "3=c"}},
    {"LfCrEndsARowThenAnEmptyRow", "1=a\n\r2=b", {"1=a", "", "2=b"}},
    {"EmptyLinesInside", "1=a\r\n\r\n\r\n2=b\r\n", {"1=a", "", "", "2=b"}},
    {"OnlyLineEnds", "\r\n\r\n", {"", ""}},
    {"NulEndsTheText",
     std::string("1=a\r\n\0"
                 "2=b\r\n",
                 11),
     {"1=a"}},
    {"NulFirst",
     std::string("\0"
                 "1=a",
                 4),
     {}},
    {"Empty", "", {}},
    {"NoSeparator", "abc", {"abc"}},
    {"SpacesKept", " 1=a b \r\n", {" 1=a b "}},
};

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, SplitsTheBytesIntoRows) {
    EXPECT_EQ(RowsOf(TableOf(GetParam().bytes)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSplitting, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyedTextTable, LoadsFromTheStreamPositionAndReplacesAllRows) {
    TMemoryStream stream("skip\r\n1=a\r\n");
    stream.Seek(6, TSeekOrigin::soBeginning);
    KeyedTextTable table = TableOf("9=z\r\n8=y\r\n");
    ASSERT_EQ(table.IndexOfName("9"), 0);
    table.LoadFromStream(stream);
    EXPECT_EQ(RowsOf(table), std::vector<std::string>{"1=a"});
    EXPECT_EQ(table.IndexOfName("9"), -1) << "the name index must follow the rows";
    EXPECT_EQ(table.IndexOfName("1"), 0);
}

TEST(KeyedTextTable, LoadedFromMemoryReadsTheRowsWhereTheStreamHoldsThem) {
    auto stream = std::make_unique<TMemoryStream>("skip\r\n1=a\r\n2=b");
    stream->Seek(6, TSeekOrigin::soBeginning);
    const char* const memory = stream->Memory();
    KeyedTextTable table;
    table.LoadFromMemory(std::move(stream));
    EXPECT_EQ(RowsOf(table), (std::vector<std::string>{"1=a", "2=b"}));
    EXPECT_EQ(table.Strings(0).data(), memory + 6) << "the rows must not be a copy";
    const KeyedTextTable copy = table;
    table.Clear();
    EXPECT_EQ(copy.ValueFromIndex(copy.IndexOfName("2")), "b") << "a copy keeps the bytes";
}

TEST(KeyedTextTable, NameAndValueSplitAtTheFirstSeparator) {
    const KeyedTextTable table = TableOf(G("433001=湖南省 怀化市 \r\n1=a=b\r\n=v\r\nnone\r\n"));
    EXPECT_EQ(table.Names(0), "433001");
    EXPECT_EQ(table.ValueFromIndex(0), G("湖南省 怀化市 "));
    EXPECT_EQ(table.Names(1), "1");
    EXPECT_EQ(table.ValueFromIndex(1), "a=b");
    EXPECT_EQ(table.Names(2), "");
    EXPECT_EQ(table.ValueFromIndex(2), "v");
    EXPECT_EQ(table.Names(3), "");
    EXPECT_EQ(table.ValueFromIndex(3), "none");
    EXPECT_EQ(table.ValueFromIndex(-1), "");
}

TEST(KeyedTextTable, RowIndexOutOfBoundsFails) {
    const KeyedTextTable table = TableOf("1=a\r\n2=b");
    EXPECT_EQ(ErrorOf([&] { table.Names(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(ErrorOf([&] { table.Names(2); }), "List index out of bounds (2)");
    EXPECT_EQ(ErrorOf([&] { table.ValueFromIndex(2); }), "List index out of bounds (2)");
    EXPECT_EQ(ErrorOf([&] { table.Strings(-5); }), "List index out of bounds (-5)");
    EXPECT_EQ(ErrorOf([] { KeyedTextTable().Names(0); }), "List index out of bounds (0)");
}

struct NameCase {
    const char* name;
    std::string query;
    std::int32_t index;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows: 0 "010000", 1 "324000", 2 "324000", 3 "ABC", 4 "癮" (B0 61), 5 no "=", 6 "=v".
const NameCase kNameCases[] = {
    {"FirstRow", "010000", 0},
    {"RepeatedNameGivesTheFirstRow", "324000", 1},
    {"LeadingZerosCount", "10000", -1},
    {"NoTrimming", " 324000", -1},
    {"LowerCaseFindsUpperCase", "abc", 3},
    {"MixedCase", "aBc", 3},
    {"TrailByteIsNotUpperCased", "\xB0\x41", -1}, // 癆 is not 癮
    {"DoubleByteName", "\xB0\x61", 4},
    {"RowWithoutSeparatorIsNeverFound", "none", -1},
    {"EmptyNameOfARowWithSeparator", "", 6},
    {"Missing", "26", -1},
};

class NameLookup : public testing::TestWithParam<NameCase> {};

TEST_P(NameLookup, FindsTheFirstRowOfTheUpperCasedName) {
    static const KeyedTextTable table =
        TableOf("010000=a\r\n324000=b\r\n324000=c\r\nABC=d\r\n\xB0\x61=e\r\nnone\r\n=v\r\n");
    EXPECT_EQ(table.IndexOfName(GetParam().query), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameLookup, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyedTextTable, LowerCaseRowNameIsFoundByUpperCaseQuery) {
    const KeyedTextTable table = TableOf("abc=1\r\nABC=2\r\n");
    EXPECT_EQ(table.IndexOfName("ABC"), 0);
}

TEST(KeyedTextTable, AnyBytesLoadAndAnswerWithoutFault) {
    const std::string alphabet("\0\r\n= aAzZ09\x81\xB0\xFE\xFF\x40\x61", 17);
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 48, ' ');
        for (char& c : bytes)
            c = alphabet[random() % alphabet.size()];
        const KeyedTextTable table = TableOf(bytes);
        for (std::int32_t i = 0; i < table.Count(); ++i) {
            const std::string_view row = table.Strings(i);
            EXPECT_EQ(row.find_first_of(std::string_view("\0\r\n", 3)), row.npos);
            if (row.find('=') != row.npos) {
                const std::int32_t found = table.IndexOfName(table.Names(i));
                EXPECT_TRUE(found >= 0 && found <= i) << "row " << i << " found " << found;
            }
            table.ValueFromIndex(i);
        }
    }
}

} // namespace
} // namespace quenlo
