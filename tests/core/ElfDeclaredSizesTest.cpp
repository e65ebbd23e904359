#include "platform/core/VersionResourceLocator.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

using namespace quenlo;

namespace {

constexpr std::uint64_t kGiB = 1ull << 30;

// A 64-bit ELF file of three sections (none, the section names, the version section) whose
// header and section headers declare the sizes below. The file is sparse: a few hundred bytes on
// disk, `fileSize` long.
//
//   0     file header          shoff, shentsize, shnum, shstrndx
//   64    section headers      [0] none, [1] names (type 3), [2] ".quenlo.version" (type 1)
//   256   section names        "\0.shstrtab\0.quenlo.version\0"
//   512   version section      64 bytes on disk, `versionSize` declared
struct DeclaredElf {
    const char* name;
    std::uint64_t fileSize = 4096;
    std::uint64_t shoff = 64;
    std::uint16_t shentsize = 64;
    std::uint16_t shnum = 3;
    std::uint64_t namesSize = 28;
    std::uint64_t versionSize = 64;
    std::optional<FileRange> expected = std::nullopt;
};

void PrintTo(const DeclaredElf& elf, std::ostream* os) {
    *os << elf.name;
}

constexpr std::uint64_t kNamesAt = 256;
constexpr std::uint64_t kVersionAt = 512;
constexpr char kNames[] = "\0.shstrtab\0.quenlo.version";

template <typename T> void Put(std::string& bytes, std::size_t at, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[at + i] = static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i) & 0xFF);
}

void PutSection(std::string& bytes, std::size_t index, std::uint32_t name, std::uint32_t type,
                std::uint64_t offset, std::uint64_t size) {
    const std::size_t at = 64 + 64 * index;
    Put(bytes, at, name);
    Put(bytes, at + 4, type);
    Put(bytes, at + 0x18, offset);
    Put(bytes, at + 0x20, size);
}

void Write(const std::filesystem::path& path, const DeclaredElf& elf) {
    std::string bytes(kVersionAt + 64, '\0');
    bytes.replace(0, 7,
                  "\x7F"
                  "ELF\x02\x01\x01");
    Put(bytes, 0x28, elf.shoff);
    Put(bytes, 0x3A, elf.shentsize);
    Put(bytes, 0x3C, elf.shnum);
    Put<std::uint16_t>(bytes, 0x3E, 1);
    PutSection(bytes, 1, 1, 3, kNamesAt, elf.namesSize);
    PutSection(bytes, 2, 11, 1, kVersionAt, elf.versionSize);
    bytes.replace(kNamesAt, sizeof kNames, kNames, sizeof kNames);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    std::filesystem::resize_file(path, elf.fileSize);
}

class ElfDeclaredSizes : public testing::TestWithParam<DeclaredElf> {};

// The reader reads what it needs, whatever the headers declare: a declared size never becomes an
// allocation or a read of that size.
TEST_P(ElfDeclaredSizes, FindsTheSectionReadingOnlyWhatItNeeds) {
    const DeclaredElf& elf = GetParam();
    const QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("declared.elf").toStdString();
    Write(path, elf);

    const FileByteSource file(path);
    const auto range = FindElfSection(file, kVersionSectionName);
    ASSERT_EQ(range.has_value(), elf.expected.has_value());
    if (range) {
        EXPECT_EQ(range->offset, elf.expected->offset);
        EXPECT_EQ(range->size, elf.expected->size);
        EXPECT_EQ(ReadVersionResource(file)->size(),
                  std::min(elf.expected->size, kMaxVersionResourceSize));
    }
    EXPECT_EQ(file.Error(), "");
}

constexpr std::uint64_t k100GB = 100'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    Files, ElfDeclaredSizes,
    testing::Values(DeclaredElf{.name = "AsDeclared", .expected = FileRange{kVersionAt, 64}},
                    DeclaredElf{.name = "NameTableOf100GB",
                                .fileSize = k100GB + kGiB,
                                .namesSize = k100GB,
                                .expected = FileRange{kVersionAt, 64}},
                    DeclaredElf{.name = "NameTableBeyondTheFile", .namesSize = k100GB},
                    DeclaredElf{.name = "HeaderTableOf4GiB",
                                .fileSize = 5 * kGiB,
                                .shentsize = 0xFFFF,
                                .shnum = 0xFFFF},
                    DeclaredElf{.name = "HeaderTableOf65535EntriesWithTheSectionEarly",
                                .shnum = 0xFFFF,
                                .expected = FileRange{kVersionAt, 64}},
                    DeclaredElf{.name = "HeaderTableWrappingPastTheEndOfOffsets",
                                .shoff = ~std::uint64_t{0} - 63},
                    DeclaredElf{.name = "VersionSectionOf100GB",
                                .fileSize = k100GB + kGiB,
                                .versionSize = k100GB,
                                .expected = FileRange{kVersionAt, k100GB}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
