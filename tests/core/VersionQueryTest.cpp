#include "platform/core/VersionResource.h"
#include "tests/core/VersionBlockBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace version_block;
using quenlo::VerQueryValue;

namespace {

std::string AsString(std::span<const std::byte> value) {
    return {reinterpret_cast<const char*>(value.data()), value.size()};
}

Bytes StringTable(std::vector<Bytes> strings) {
    return Block(u"StringFileInfo", {Block(u"080403A8", std::move(strings))});
}

// A string whose value states `valueLength` characters but holds the units of `text` only.
Bytes TextWithLength(std::u16string_view key, std::u16string_view text, std::uint16_t valueLength) {
    return Build(key, Utf16(text), valueLength, true);
}

Bytes SampleBlock() {
    return Root(FixedFileInfo(0x00010002, 0x00030004),
                {StringTable({
                     Text(u"CompanyName", u"Orvane"),
                     Text(u"Chinese", u"中文"),
                     Text(u"NotInGbk", u"a\U0001F600b\u0E01c"),
                     Text(u"InnerZero", std::u16string_view(u"ab\0cd", 5)),
                     TextWithLength(u"NoZero", u"xyz", 3),
                     Build(u"PastNode", Utf16(std::u16string_view(u"long\0", 5)), 200, true),
                 }),
                 Translation(0x0804, 0x03A8)});
}

struct QueryCase {
    friend void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* path;
    const char* expected; // nullptr: not found
};

class VersionQuery : public testing::TestWithParam<QueryCase> {};

TEST_P(VersionQuery, FindsValueByPath) {
    Bytes info = Info(SampleBlock());
    std::span<const std::byte> value;
    const bool found = VerQueryValue(info, GetParam().path, value);
    ASSERT_EQ(found, GetParam().expected != nullptr);
    if (found) {
        EXPECT_EQ(AsString(value), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VersionQuery,
    testing::Values(
        QueryCase{"Translation", "\\VarFileInfo\\Translation", "\x04\x08\xA8\x03"},
        QueryCase{"WithoutLeadingBackslash", "VarFileInfo\\Translation", "\x04\x08\xA8\x03"},
        QueryCase{"KeysIgnoreCase", "\\varfileinfo\\TRANSLATION", "\x04\x08\xA8\x03"},
        QueryCase{"StringByRelativePath", "StringFileInfo\\080403a8\\CompanyName", "Orvane"},
        QueryCase{"StringByAbsolutePath", "\\StringFileInfo\\080403A8\\CompanyName", "Orvane"},
        QueryCase{"ChineseToGbk", "\\StringFileInfo\\080403A8\\Chinese", "\xD6\xD0\xCE\xC4"},
        QueryCase{"NoGbkFormBecomesQuestionMark", "\\StringFileInfo\\080403A8\\NotInGbk", "a?b?c"},
        QueryCase{"EndsAtFirstZero", "\\StringFileInfo\\080403A8\\InnerZero", "ab"},
        QueryCase{"WithoutZeroEndsWithValue", "\\StringFileInfo\\080403A8\\NoZero", "xyz"},
        QueryCase{"ValuePastNodeIsCut", "\\StringFileInfo\\080403A8\\PastNode", "long"},
        QueryCase{"MissingKey", "\\StringFileInfo\\080403A8\\Comments", nullptr},
        QueryCase{"MissingTable", "\\StringFileInfo\\040904B0\\CompanyName", nullptr},
        QueryCase{"PathPastLeaf", "\\VarFileInfo\\Translation\\More", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionQuery, RootHoldsFixedFileInfoWithOrWithoutBackslash) {
    Bytes info = Info(SampleBlock());
    for (const char* path : {"\\", ""}) {
        std::span<const std::byte> fixed;
        ASSERT_TRUE(VerQueryValue(info, path, fixed)) << path;
        ASSERT_EQ(fixed.size(), 52u);
        EXPECT_EQ(fixed[8], std::byte{0x02}); // file version, most significant double word
    }
}

TEST(VersionQuery, EveryTextKeepsItsOwnRoom) {
    Bytes info = Info(SampleBlock());
    std::span<const std::byte> company, chinese, noZero;
    ASSERT_TRUE(VerQueryValue(info, "StringFileInfo\\080403A8\\CompanyName", company));
    ASSERT_TRUE(VerQueryValue(info, "StringFileInfo\\080403A8\\Chinese", chinese));
    ASSERT_TRUE(VerQueryValue(info, "StringFileInfo\\080403A8\\NoZero", noZero));
    EXPECT_EQ(AsString(company), "Orvane");
    EXPECT_EQ(AsString(chinese), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(AsString(noZero), "xyz");
    EXPECT_EQ(*(noZero.data() + noZero.size()), std::byte{0}); // zero-terminated in the room
}

struct MalformedCase {
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Bytes block;
    const char* path;
    const char* expected; // nullptr: not found
};

class MalformedVersionBlock : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedVersionBlock, ReadsWhatCanBeRead) {
    Bytes info = Info(GetParam().block);
    std::span<const std::byte> value;
    const bool found = VerQueryValue(info, GetParam().path, value);
    ASSERT_EQ(found, GetParam().expected != nullptr);
    if (found) {
        EXPECT_EQ(AsString(value), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedVersionBlock,
    testing::Values(
        MalformedCase{"ChildLongerThanParentIsCut",
                      Root({}, {StringTable({Build(u"Key", Utf16(u"cut"), 60, true, {}, 400),
                                             Text(u"Next", u"unreached")})}),
                      "StringFileInfo\\080403A8\\Key", "cut"},
        MalformedCase{
            "ZeroLengthChildEndsTheList",
            Root({}, {StringTable({Build(u"Bad", {}, 0, true, {}, 0), Text(u"Next", u"x")})}),
            "StringFileInfo\\080403A8\\Next", nullptr},
        MalformedCase{
            "KeyWithoutZero",
            Root({}, {StringTable({Build(u"Key", {}, 0, true, {}, std::nullopt, false)})}),
            "StringFileInfo\\080403A8\\Key", nullptr},
        MalformedCase{"RootWithoutFixedInfo", Root({}, {StringTable({Text(u"A", u"b")})}),
                      "StringFileInfo\\080403A8\\A", "b"},
        MalformedCase{"RootShorterThanHeader", Bytes{std::byte{4}, std::byte{0}}, "\\", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionQuery, InfoShorterThanItsBlockFindsNothing) {
    Bytes info = Info(SampleBlock());
    info.resize(info.size() - 1);
    std::span<const std::byte> value;
    EXPECT_FALSE(VerQueryValue(info, "\\", value));
}

} // namespace
