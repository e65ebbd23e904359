#include "lookup/PhoneNumber.h"
#include "lookup/PhoneMessages.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;

struct SpellingCase {
    const char* name;
    std::string text; // GBK
    PhoneNumberKind kind;
    std::string digits;
    std::string_view problem;
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kMobile = PhoneNumberKind::Mobile;
constexpr auto kLandline = PhoneNumberKind::Landline;
constexpr auto kInvalid = PhoneNumberKind::Invalid;

const SpellingCase kSpellingCases[] = {
    {"MobileEleven", "13800138000", kMobile, "13800138000", {}},
    {"MobileSeven", "1380013", kMobile, "1380013", {}},
    {"MobileSpacesAndDashes", " 138 0013-8000 ", kMobile, "13800138000", {}},
    {"MobilePlus86", "+86 138 0013 8000", kMobile, "13800138000", {}},
    {"Mobile0086", "008613800138000", kMobile, "13800138000", {}},
    {"Mobile86", "86-13800138000", kMobile, "13800138000", {}},
    {"LandlineThreeDigitCode", "010-12345678", kLandline, "01012345678", {}},
    {"LandlineFourDigitCode", "0571 8888 8888", kLandline, "057188888888", {}},
    {"LandlineSevenDigitLocal", "0755-1234567", kLandline, "07551234567", {}},
    {"LandlinePlus86WithoutZero", "+86 755 1234 5678", kLandline, "075512345678", {}},
    {"LandlinePlus86Beijing", "+86 10 12345678", kLandline, "01012345678", {}},
    {"LandlinePlus86WithZero", "+86 010 12345678", kLandline, "01012345678", {}},
    {"Empty", "", kInvalid, "", kPhoneNoDigits},
    {"OnlySeparators", " - ", kInvalid, "", kPhoneNoDigits},
    {"PlusAlone", "+86", kInvalid, "", kPhoneNoDigits},
    {"Letters", "138abc", kInvalid, "", kPhoneBadCharacter},
    {"Tab", "138\t00138000", kInvalid, "", kPhoneBadCharacter},
    {"PlusInside", "138+00138000", kInvalid, "", kPhoneBadCharacter},
    {"FullWidthDigits", G("１３８００１３"), kInvalid, "", kPhoneBadCharacter},
    {"OtherCountry", "+1 212 555 0100", kInvalid, "", kPhoneNotChinese},
    {"MobileSixDigits", "138001", kInvalid, "", kPhoneMobileLength},
    {"MobileTwelveDigits", "138001380001", kInvalid, "", kPhoneMobileLength},
    {"SegmentBelow130", "12012345678", kInvalid, "", kPhoneMobileRange},
    {"LandlineShortLocal", "010-123456", kInvalid, "", kPhoneLandlineLength},
    {"LandlineLongLocal", "0571-123456789", kInvalid, "", kPhoneLandlineLength},
    {"NeitherMobileNorLandline", "5551234", kInvalid, "", kPhoneBadStart},
};

class PhoneSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(PhoneSpelling, ReadsTheNationalDigits) {
    const PhoneNumber number = ReadPhoneNumber(GetParam().text);
    EXPECT_EQ(number.Kind, GetParam().kind);
    EXPECT_EQ(number.Digits, GetParam().digits);
    EXPECT_EQ(number.Problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneSpelling, testing::ValuesIn(kSpellingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quenlo
