#include "platform/core/VersionResourceLocator.h"
#include "platform/core/VersionResource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>

using namespace quenlo;

namespace {

// This test program carries the program's version resource, like every executable we build.
const QString kOwnExecutable = QStringLiteral("/proc/self/exe");

std::vector<std::byte> FileBytes(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::byte*>(bytes.constData());
    return {data, data + bytes.size()};
}

QString Fixture(const char* name) {
    return QStringLiteral(QUENLO_VERSION_FIXTURES "/") + QString::fromUtf8(name);
}

TEST(VersionResourceLocator, OwnExecutableCarriesTheGeneratedBlockInItsSection) {
    const auto block = ReadVersionResource(FileByteSource(kOwnExecutable));
    ASSERT_TRUE(block);
    EXPECT_EQ(*block, FileBytes(QStringLiteral(QUENLO_VERSION_BLOB)));
}

TEST(VersionResourceLocator, ElfWithoutTheSectionHasNone) {
    std::vector<std::byte> bytes = FileBytes(kOwnExecutable);
    const auto* name = reinterpret_cast<const std::byte*>(kVersionSectionName.data());
    const auto nameEnd = name + kVersionSectionName.size();
    int renamed = 0;
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), name, nameEnd)) != bytes.end();
         ++renamed)
        at[1] = std::byte{'Q'}; // ".Quenlo.version": the section names another section now
    ASSERT_GT(renamed, 0);
    EXPECT_FALSE(ReadVersionResource(MemoryByteSource(bytes)));
}

TEST(VersionResourceLocator, FindsTheResourceOfPe32AndPe32PlusFiles) {
    for (const char* name : {"FirstTranslationUsed.pe32.dll", "FirstTranslationUsed.pe64.dll"}) {
        const auto block = ReadVersionResource(FileByteSource(Fixture(name)));
        ASSERT_TRUE(block) << name;
        EXPECT_EQ(static_cast<std::size_t>((*block)[0]) | static_cast<std::size_t>((*block)[1])
                                                              << 8,
                  block->size())
            << name;
    }
}

TEST(VersionResourceLocator, FilesWithoutVersionResourceHaveSizeZero) {
    for (const QString& name : {Fixture("NoVersion.pe32.dll"), Fixture("NoVersion.pe64.dll"),
                                QStringLiteral(QUENLO_VERSION_BLOB), // raw block, not a program
                                Fixture("Missing.dll"), QString()})
        EXPECT_EQ(GetFileVersionInfoSize(name), 0u) << name.toStdString();
}

TEST(VersionResourceLocator, InfoOfOwnExecutableIsBlockAndRoom) {
    const std::uint32_t size = GetFileVersionInfoSize(kOwnExecutable);
    const std::vector<std::byte> block = FileBytes(QStringLiteral(QUENLO_VERSION_BLOB));
    ASSERT_EQ(size, 2 * block.size() + 1);
    std::vector<std::byte> info(size, std::byte{0x55});
    ASSERT_TRUE(GetFileVersionInfo(kOwnExecutable, info));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), info.begin()));
    EXPECT_FALSE(GetFileVersionInfo(kOwnExecutable, std::span(info).first(size - 1)));
}

} // namespace
