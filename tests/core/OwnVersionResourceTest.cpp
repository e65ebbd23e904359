#include "base/LittleEndian.h"
#include "platform/core/VersionResource.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace quenlo;

namespace {

// The version resource that every executable we build carries, this test program included.
class OwnVersionResource : public testing::Test {
protected:
    void SetUp() override {
        const QString self = QStringLiteral("/proc/self/exe");
        info_.resize(GetFileVersionInfoSize(self));
        ASSERT_FALSE(info_.empty());
        ASSERT_TRUE(GetFileVersionInfo(self, info_));
    }

    std::span<const std::byte> Query(const char* path) {
        std::span<const std::byte> value;
        EXPECT_TRUE(VerQueryValue(info_, path, value)) << path;
        return value;
    }

    std::vector<std::byte> info_;
};

TEST_F(OwnVersionResource, FixedFileInformation) {
    const auto fixed = Query("\\");
    ASSERT_EQ(fixed.size(), 52u);
    // Signature, structure version, file version, product version, flags mask, flags, OS, type.
    const std::array<std::uint32_t, 11> expected{
        0xFEEF04BD, 0x00010000, 0x00010001, 0x0007057C, 0x00010001, 0x0007057C, 0x3F, 0, 4, 1, 0};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Le32(fixed, 4 * i), expected[i]) << "double word " << i;
}

// The build's version (the project's, which packages and the manual page carry) is the one in
// the resource: major.minor.release of the fixed file version.
TEST_F(OwnVersionResource, FileVersionIsTheProjectVersion) {
    const auto fixed = Query("\\");
    ASSERT_EQ(fixed.size(), 52u);
    const std::uint32_t ms = Le32(fixed, 8);
    const std::uint32_t ls = Le32(fixed, 12);
    const std::string version = std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." +
                                std::to_string(ls >> 16);
    EXPECT_EQ(version, QUENLO_PROJECT_VERSION);
}

TEST_F(OwnVersionResource, OneTranslationChinesePrcGbk) {
    const auto translation = Query("\\VarFileInfo\\Translation");
    ASSERT_EQ(translation.size(), 4u);
    EXPECT_EQ(Le16(translation, 0), 0x0804);
    EXPECT_EQ(Le16(translation, 2), 0x03A8);
}

TEST_F(OwnVersionResource, StringTableWithoutComments) {
    const auto text = [&](const char* key) {
        const auto value = Query(("\\StringFileInfo\\080403A8\\" + std::string(key)).c_str());
        return std::string(reinterpret_cast<const char*>(value.data()), value.size());
    };
    EXPECT_EQ(text("CompanyName"), "Orvane");
    EXPECT_EQ(text("FileDescription"), "Quenlo");
    EXPECT_EQ(text("FileVersion"), "1.1.7.1404");
    EXPECT_EQ(text("InternalName"), "Zefo");
    EXPECT_EQ(text("OriginalFilename"), "Zefo.exe");
    EXPECT_EQ(text("ProductVersion"), "1.0.0.6299");
    std::span<const std::byte> comments;
    EXPECT_FALSE(VerQueryValue(info_, "\\StringFileInfo\\080403A8\\Comments", comments));
}

} // namespace
