// The Qt-free GBK codec of base/ against Qt's "GBK" converter, which the window uses: the two
// must agree on every code, the single bytes 0x80 and 0xFF and the user-defined areas included.
#include "base/GbkCodec.h"
#include "platform/core/Gbk.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace quenlo {
namespace {

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char c : bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

std::string QtGbkToUtf8(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

TEST(GbkCodec, DecodesEveryByteAndEveryPairAsQtDoes) {
    int differing = 0;
    for (int first = 0; first < 0x100; ++first) {
        const std::string one(1, static_cast<char>(first));
        EXPECT_EQ(GbkToUtf8(one), QtGbkToUtf8(one)) << Hex(one) << (++differing, "");
        for (int second = first < 0x80 ? 0x100 : 0; second < 0x100; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            if (GbkToUtf8(two) != QtGbkToUtf8(two) && ++differing <= 10)
                ADD_FAILURE() << Hex(two) << ": " << Hex(GbkToUtf8(two)) << " where Qt has "
                              << Hex(QtGbkToUtf8(two));
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(GbkCodec, EncodesEveryCodePointAsQtDoes) {
    int differing = 0;
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        if (point >= 0xD800 && point <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&point, 1);
        const std::string utf8 = text.toStdString();
        std::string ours = "unchanged", qts = "unchanged";
        const bool ourResult = Utf8ToGbk(utf8, ours) == GbkConversion::Done;
        const bool qtResult = UnicodeToGbk(text, qts);
        if ((ourResult != qtResult || ours != qts) && ++differing <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(point) << ": "
                          << (ourResult ? Hex(ours) : "refused") << " where Qt has "
                          << (qtResult ? Hex(qts) : "refused");
    }
    EXPECT_EQ(differing, 0);
}

struct Utf8Case {
    const char* Name;
    std::string_view Bytes;
};

class NotUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(NotUtf8, IsRefusedAndReplacedAsQtReplacesIt) {
    const std::string_view bytes = GetParam().Bytes;
    std::string gbk = "unchanged";
    EXPECT_EQ(Utf8ToGbk(bytes, gbk), GbkConversion::NotUtf8);
    EXPECT_EQ(gbk, "unchanged");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString qt = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    EXPECT_EQ(Hex(ValidUtf8(bytes)), Hex(qt.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    GbkCodec, NotUtf8,
    testing::Values(Utf8Case{"LoneContinuation", "a\x80z"}, Utf8Case{"TruncatedAtEnd", "a\xE4\xBD"},
                    Utf8Case{"TruncatedBeforeAscii", "\xE4\xBD"
                                                     "a"},
                    Utf8Case{"Overlong", "\xC0\xAF"},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF"},
                    Utf8Case{"Surrogate", "\xED\xA0\x80"},
                    Utf8Case{"PastLastCodePoint", "\xF4\x90\x80\x80"},
                    Utf8Case{"GbkBytes", "\xB1\xB1\xBE\xA9"}, Utf8Case{"FeByte", "\xFE"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.Name); });

TEST(GbkCodec, KeepsValidTextAndRefusesWhatGbkCannotHold) {
    std::string gbk;
    ASSERT_EQ(Utf8ToGbk("北京 010 €", gbk), GbkConversion::Done);
    EXPECT_EQ(gbk, "\xB1\xB1\xBE\xA9 010 \x80");
    EXPECT_EQ(GbkToUtf8(gbk), "北京 010 €");
    EXPECT_EQ(Utf8ToGbk("北京😀", gbk), GbkConversion::NotInGbk);
    EXPECT_EQ(Utf8ToGbk("😀\xFF", gbk), GbkConversion::NotUtf8) << "not UTF-8 outranks not in GBK";
    EXPECT_EQ(gbk, "\xB1\xB1\xBE\xA9 010 \x80") << "a refused text leaves the output as it was";
    ASSERT_EQ(Utf8ToGbk(std::string_view("a\0b", 3), gbk), GbkConversion::Done);
    EXPECT_EQ(gbk, std::string_view("a\0b", 3));
    EXPECT_EQ(ValidUtf8("北京"), "北京");
}

} // namespace
} // namespace quenlo
