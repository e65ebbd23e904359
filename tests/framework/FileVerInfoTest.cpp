#include "framework/FileVerInfo.h"
#include "tests/core/FileKinds.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <ostream>
#include <string>

namespace {

// The fourteen fields in declaration order, compared as one.
struct Fields {
    std::array<std::int32_t, 4> numbers;
    std::array<std::string, 10> strings;
    bool operator==(const Fields&) const = default;
};

void PrintTo(const Fields& f, std::ostream* os) {
    *os << f.numbers[0] << '.' << f.numbers[1] << '.' << f.numbers[2] << '.' << f.numbers[3];
    for (const std::string& s : f.strings)
        *os << " \"" << s << '"';
}

Fields Read(const std::string& fileName) {
    const TFileVerInfo info(fileName);
    return {{info.Major, info.Minor, info.Release, info.Build},
            {info.CompanyName, info.ProductName, info.ProductVersion, info.FileVersion,
             info.FileDescription, info.InternalName, info.OriginalFilename, info.LegalCopyright,
             info.LegalTrademarks, info.Comments}};
}

const Fields kNothing{};

std::string Fixture(const std::string& name) {
    return QUENLO_VERSION_FIXTURES "/" + name;
}

TEST(FileVerInfo, OwnExecutableHoldsTheProgramsVersion) {
    // This test program carries the program's version resource, like every executable we build.
    const Fields expected{
        {1, 1, 7, 1404},
        {"Orvane", "Orvane \xCA\xB5\xD3\xC3\xB9\xA4\xBE\xDF", "1.0.0.6299", "1.1.7.1404", "Quenlo",
         "Zefo", "Zefo.exe", "\xB0\xE6\xC8\xA8\xCB\xF9\xD3\xD0 (C) 2026 Orvane",
         "Orvane \xCA\xC7 Orvane \xB9\xA4\xD7\xF7\xCA\xD2\xB5\xC4\xC9\xCC\xB1\xEA", ""}};
    EXPECT_EQ(Read("/proc/self/exe"), expected);
}

TEST(FileVerInfo, FileWithoutVersionResourceYieldsNothing) {
    for (const std::string& name : {Fixture("NoVersion.pe32.dll"), Fixture("Missing.dll"),
                                    Fixture("CMakeFiles"), std::string()})
        EXPECT_EQ(Read(name), kNothing) << name;
}

// The window's reader reports nothing: a path that is no regular file (a FIFO would block for
// ever), cannot be opened or has no version resource reads as zeros and empty strings.
TEST(FileVerInfo, EveryKindOfPathWithoutVersionYieldsNothing) {
    const QTemporaryDir folder;
    for (const quenlo::FileKind& kind : quenlo::kFileKinds)
        EXPECT_EQ(Read(kind.make(folder.path().toStdString())), kNothing) << kind.name;
}

struct FixtureCase {
    friend void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    Fields expected;
};

// PE files made by the Windows resource toolchain from tests/version/<name>.rc, 32- and 64-bit.
class FileVerInfoOfPe : public testing::TestWithParam<FixtureCase> {};

TEST_P(FileVerInfoOfPe, ReadsAsTheVersionLibraryDoes) {
    for (const char* kind : {".pe32.dll", ".pe64.dll"})
        EXPECT_EQ(Read(Fixture(GetParam().name + std::string(kind))), GetParam().expected) << kind;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FileVerInfoOfPe,
    testing::Values(
        // Product version 9.8.7.6 never reaches the numbers; Chinese strings come as GBK.
        FixtureCase{
            "FirstTranslationUsed",
            {{2, 3, 4, 5},
             {"\xD6\xD0\xCE\xC4\xB9\xAB\xCB\xBE", "\xB2\xE9\xD1\xAF\xB9\xA4\xBE\xDF", "9.8.7.6",
              "2.3.4.5", "\xBA\xC5\xC2\xEB\xB2\xE9\xD1\xAF", "Inner", "Inner.dll",
              "\xB0\xE6\xC8\xA8\xCB\xF9\xD3\xD0", "\xC9\xCC\xB1\xEA", "\xCB\xB5\xC3\xF7"}}},
        FixtureCase{"FirstTranslationMissing", {{3, 0, 0, 1}, {}}},
        FixtureCase{"HighLanguageWord", {{65535, 65534, 32768, 1}, {"High"}}},
        FixtureCase{"NoTranslation", {{4, 5, 6, 7}, {}}},
        FixtureCase{"NoFixedInfo", {{0, 0, 0, 0}, {"Raw"}}}, FixtureCase{"NoVersion", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
