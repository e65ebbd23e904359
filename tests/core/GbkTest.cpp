#include "platform/core/Gbk.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
    const std::string gbk = "\xB1\xB1\xBE\xA9 010"; // 北京 010
    EXPECT_EQ(GbkToUnicode(gbk), QString::fromUtf8("北京 010"));
    std::string back;
    ASSERT_TRUE(UnicodeToGbk(QString::fromUtf8("北京 010"), back));
    EXPECT_EQ(back, gbk);
}

TEST(Gbk, EachTextIsDecodedOnItsOwn) {
    EXPECT_EQ(GbkToUnicode("a\xB1"), "a"); // ends inside a character
    EXPECT_EQ(GbkToUnicode("\xBE\xA9"), QString::fromUtf8("京"));
}

TEST(Gbk, RefusesCharactersOutsideTheCodePage) {
    std::string out = "unchanged";
    EXPECT_FALSE(UnicodeToGbk(QString::fromUtf8("😀"), out));
    EXPECT_EQ(out, "unchanged");
}

TEST(Gbk, EachTextIsEncodedOnItsOwn) {
    std::string out;
    ASSERT_FALSE(UnicodeToGbk(QString::fromUtf8("😀"), out));
    ASSERT_TRUE(UnicodeToGbk("a", out)) << "a refused text must not spoil the next";
    EXPECT_EQ(out, "a");
    ASSERT_FALSE(UnicodeToGbk(QString(QChar(0xD83D)), out)); // ends inside a surrogate pair
    ASSERT_TRUE(UnicodeToGbk(QString::fromUtf8("京"), out));
    EXPECT_EQ(out, "\xBE\xA9");
}

TEST(Gbk, LossyConversionMarksEachMissingCharacterOnce) {
    EXPECT_EQ(ToGbkLossy(QString::fromUtf8("北😀x")), "\xB1\xB1?x"); // 😀 is two UTF-16 units
    EXPECT_EQ(ToGbkLossy(QString(QChar(0xD800)) + "a"), "?a");      // a lone surrogate
    EXPECT_EQ(ToGbkLossy(QString()), "");
}

} // namespace
} // namespace quenlo
