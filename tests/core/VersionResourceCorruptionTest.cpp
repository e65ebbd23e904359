#include "platform/core/VersionResource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <random>
#include <string>

using namespace quenlo;

namespace {

// Real files that carry a version resource: resource-only DLLs from the Windows toolchain and the
// object file that puts the program's resource into its section, as 64- and 32-bit ELF.
const char* const kFiles[] = {
    QUENLO_VERSION_FIXTURES "/FirstTranslationUsed.pe32.dll",
    QUENLO_VERSION_FIXTURES "/FirstTranslationUsed.pe64.dll",
    QUENLO_VERSION_OBJECTS "/VersionSection.elf64.o",
    QUENLO_VERSION_OBJECTS "/VersionSection.elf32.o",
};

const char* const kQueries[] = {
    "\\",
    "\\VarFileInfo\\Translation",
    "StringFileInfo\\080403A8\\CompanyName",
    "StringFileInfo\\080403A8\\FileDescription",
    "StringFileInfo\\080403A8\\Comments",
    "StringFileInfo\\080403A8\\LegalCopyright",
    "StringFileInfo\\040904B0\\CompanyName",
};

std::vector<std::byte> FileBytes(const char* fileName) {
    QFile file(QString::fromUtf8(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::byte*>(bytes.constData());
    return {data, data + bytes.size()};
}

// Runs every reading the reader offers over `file`, held in a buffer of exactly its size so that
// the sanitizers see any read past it. Whatever a query finds must lie inside the information.
void ReadAll(std::vector<std::byte> file) {
    const MemoryByteSource source(file);
    const std::uint32_t size = GetFileVersionInfoSize(source);
    if (size == 0)
        return;
    std::vector<std::byte> info(size);
    ASSERT_TRUE(GetFileVersionInfo(source, info));
    for (const char* query : kQueries) {
        std::span<const std::byte> value;
        if (VerQueryValue(info, query, value)) {
            ASSERT_GE(value.data(), info.data()) << query;
            ASSERT_LE(value.data() + value.size(), info.data() + info.size()) << query;
        }
    }
}

TEST(VersionResourceCorruption, IntactFilesHaveVersionInformation) {
    for (const char* name : kFiles)
        EXPECT_GT(GetFileVersionInfoSize(QString::fromUtf8(name)), 0u) << name;
}

TEST(VersionResourceCorruption, EveryTruncation) {
    for (const char* name : kFiles) {
        const std::vector<std::byte> bytes = FileBytes(name);
        for (std::size_t size = 0; size < bytes.size(); ++size)
            ReadAll({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)});
    }
}

// At every byte, the top bit (sign, subdirectory flag, huge sizes) and one of the others.
TEST(VersionResourceCorruption, BitFlipsAtEveryByte) {
    for (const char* name : kFiles) {
        const std::vector<std::byte> bytes = FileBytes(name);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (const int bit : {7, static_cast<int>(at % 7)}) {
                std::vector<std::byte> damaged = bytes;
                damaged[at] ^= std::byte{1} << bit;
                ReadAll(std::move(damaged));
            }
        }
    }
}

TEST(VersionResourceCorruption, SeededRandomBytes) {
    std::mt19937 random(1404); // fixed seed: the same damage on every run
    for (const char* name : kFiles) {
        const std::vector<std::byte> bytes = FileBytes(name);
        std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
        std::uniform_int_distribution<int> value(0, 255), count(2, 8);
        for (int round = 0; round < 3000; ++round) {
            std::vector<std::byte> damaged = bytes;
            for (int n = count(random); n > 0; --n)
                damaged[position(random)] = static_cast<std::byte>(value(random));
            ReadAll(std::move(damaged));
        }
    }
}

} // namespace
