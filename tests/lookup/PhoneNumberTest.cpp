#include "lookup/PhoneNumber.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

struct SpellingCase {
    const char* name;
    const char* text; // UTF-8
    PhoneType type;
    std::string digits;
    std::string extension;
    std::string problem; // UTF-8
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kMobile = PhoneType::Mobile;
constexpr auto kLandline = PhoneType::Landline;
constexpr auto kInvalid = PhoneType::Invalid;

const SpellingCase kSpellingCases[] = {
    // Written forms.
    {"MobileEleven", "13800138000", kMobile, "13800138000", "", ""},
    {"MobileSeven", "1380013", kMobile, "1380013", "", ""},
    {"SpacesDashesDots", " 138 0013-8000.", kMobile, "13800138000", "", ""},
    {"Plus86", "+86 138 0013 8000", kMobile, "13800138000", "", ""},
    {"Zero086", "008613800138000", kMobile, "13800138000", "", ""},
    {"Bare86", "86-13800138000", kMobile, "13800138000", "", ""},
    {"CountryCodeInParentheses", "(+86)13800138000", kMobile, "13800138000", "", ""},
    {"FullWidthDigitsPlusAndSpace", "＋８６　１３８００１３８０００", kMobile, "13800138000", "",
     ""},
    {"TrailingTabAndFullWidthSpace", "13800138000\t　", kMobile, "13800138000", "", ""},
    {"ChineseLabelWithColon", "手机:13800138000", kMobile, "13800138000", "", ""},
    {"ChineseLabelFullWidthColon", "电话： 010-62345678", kLandline, "01062345678", "", ""},
    {"TelUri", "tel:+86-10-62345678", kLandline, "01062345678", "", ""},
    {"EnglishLabelAnyCase", "TEL 138 0013 8000", kMobile, "13800138000", "", ""},
    {"AreaCodeInParentheses", "(0571)88888888", kLandline, "057188888888", "", ""},
    {"FullWidthParentheses", "（0571）8888-8888", kLandline, "057188888888", "", ""},
    {"ExtensionZhuan", "021-66666666 转123", kLandline, "02166666666", "123", ""},
    {"ExtensionExt", "021-66666666 ext. 123", kLandline, "02166666666", "123", ""},
    {"ExtensionX", "021-66666666x123", kLandline, "02166666666", "123", ""},
    {"ExtensionHash", "021-66666666#123", kLandline, "02166666666", "123", ""},
    {"Plus86WithoutZero", "+86 755 2345 6789", kLandline, "075523456789", "", ""},
    {"Plus86Beijing", "+86 10 62345678", kLandline, "01062345678", "", ""},
    {"Plus86WithZeroInParentheses", "+86 (0)10 62345678", kLandline, "01062345678", "", ""},
    // Kinds of the numbering plan.
    {"SevenDigitLocal", "0755-2345678", kLandline, "07552345678", "", ""},
    {"TollFree", "800-810-8888", PhoneType::TollFree, "8008108888", "", ""},
    {"SharedCost", "400 810 8888", PhoneType::SharedCost, "4008108888", "", ""},
    {"NationalService", "95588", PhoneType::Service, "95588", "", ""},
    {"CarrierService", "10086", PhoneType::Service, "10086", "", ""},
    {"Hotline", "12345", PhoneType::Hotline, "12345", "", ""},
    {"Emergency", "120", PhoneType::Emergency, "120", "", ""},
    {"Sms", "1069 0000 1234", PhoneType::Sms, "106900001234", "", ""},
    {"IotThirteenDigits", "1440 1234 56789", PhoneType::Iot, "1440123456789", "", ""},
    {"IotIn106", "1064812345678", PhoneType::Iot, "1064812345678", "", ""},
    {"ElevenDigits146IsMobile", "14612345678", kMobile, "14612345678", "", ""},
    {"Satellite", "134 9123 4567", PhoneType::Satellite, "13491234567", "", ""},
    {"LocalServiceAfterAreaCode", "0571-96345", PhoneType::Service, "057196345", "", ""},
    {"LocalHotlineAfterAreaCode", "0571-12345", PhoneType::Hotline, "057112345", "", ""},
    // What still cannot be a number, with the reason.
    {"Empty", "", kInvalid, "", "", "不正确的电话号码：没有号码"},
    {"LabelAlone", "手机：", kInvalid, "", "", "不正确的电话号码：没有号码"},
    {"Letter", "138abc", kInvalid, "", "", "不正确的电话号码：不能含“a”"},
    {"ChineseCharacter", "138好00138000", kInvalid, "", "", "不正确的电话号码：不能含“好”"},
    {"PlusInside", "138+00138000", kInvalid, "", "", "不正确的电话号码：不能含“+”"},
    {"SecondParentheses", "(0571)(8888)8888", kInvalid, "", "", "不正确的电话号码：不能含“(”"},
    {"UnclosedParenthesis", "(0571 88888888", kInvalid, "", "", "不正确的电话号码：不能含“(”"},
    {"ExtensionWithoutDigits", "021-66666666 转", kInvalid, "", "",
     "不正确的分机号：应为1至6位，此号为0位"},
    {"OtherCountry", "+1 212 555 0100", kInvalid, "", "", "不正确的电话号码：只查中国号码（+86）"},
    {"MobileTwelveDigits", "138001380001", kInvalid, "", "",
     "不正确的手机号码：应为7或11位，此号为12位"},
    {"MobileOutsideRange", "12012345678", kInvalid, "", "", "不正确的手机号：号段应在130至199之间"},
    {"SharedCostShort", "400810888", kInvalid, "", "", "不正确的400号码：应为10位，此号为9位"},
    {"LocalShort", "0755-123456", kInvalid, "", "",
     "不正确的固定电话：区号后应为7至8位，此号为6位"},
    {"LocalStartsWithZero", "0200-1234567", kInvalid, "", "",
     "不正确的固定电话：本地号码不能以0或1开头"},
    {"LocalStartsWithOne", "0100-1234567", kInvalid, "", "",
     "不正确的固定电话：本地号码不能以0或1开头"},
    {"BadStart", "5551234", kInvalid, "", "", "不正确的电话号码：应以0、1、400、800、95或96开头"},
};

class PhoneSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(PhoneSpelling, ReadsTheNationalNumber) {
    const PhoneNumber number = ReadPhoneNumber(G(GetParam().text));
    EXPECT_EQ(number.Type, GetParam().type);
    EXPECT_EQ(number.Digits, GetParam().digits);
    EXPECT_EQ(number.Extension, GetParam().extension);
    EXPECT_EQ(U(number.Problem.Text()), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneSpelling, testing::ValuesIn(kSpellingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A GBK trail byte can be an ASCII letter: "蘹" is 0xCC 0x78, whose trail is "x", the extension
// mark; it must be read as one character, not as a mark after a digit.
TEST(PhoneSpelling, MarksAreMatchedAtCharacterBoundaries) {
    const std::string text = "13800138000" + G("蘹") + "12";
    ASSERT_EQ(text[12], 'x');
    const PhoneNumber number = ReadPhoneNumber(text);
    EXPECT_EQ(number.Type, PhoneType::Invalid);
    EXPECT_EQ(U(number.Problem.Text()), "不正确的电话号码：不能含“蘹”");
}

} // namespace
} // namespace quenlo
