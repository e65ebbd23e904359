#include "platform/core/LittleEndian.h"
#include "platform/core/VersionResourceLocator.h"

#include <algorithm>

namespace quenlo {
namespace {

// Where the fields that lead to the section headers sit, for 32- and 64-bit files.
struct ElfLayout {
    std::size_t shoff, shoffWidth, shentsize, shnum, shstrndx;
    std::size_t headerSize, sectionOffset, sectionSize, fieldWidth;
};

constexpr ElfLayout kElf32{0x20, 4, 0x2E, 0x30, 0x32, 40, 0x10, 0x14, 4};
constexpr ElfLayout kElf64{0x28, 8, 0x3A, 0x3C, 0x3E, 64, 0x18, 0x20, 8};
constexpr std::size_t kElfHeaderSize = 64;
constexpr std::uint32_t kSectionWithoutContent = 8; // SHT_NOBITS

std::uint64_t Field(std::span<const std::byte> bytes, std::size_t offset, std::size_t width) {
    return width == 4 ? Le32(bytes, offset) : Le64(bytes, offset);
}

const ElfLayout* LayoutOf(std::span<const std::byte> header) {
    const bool elf = header.size() >= 6 && header[0] == std::byte{0x7F} &&
                     header[1] == std::byte{'E'} && header[2] == std::byte{'L'} &&
                     header[3] == std::byte{'F'};
    if (!elf || header[5] != std::byte{1}) // little-endian only
        return nullptr;
    if (header[4] == std::byte{1})
        return &kElf32;
    if (header[4] == std::byte{2})
        return &kElf64;
    return nullptr;
}

// The zero-terminated name at `offset` in a string table, cut at the table's end.
std::string_view NameAt(std::span<const std::byte> table, std::uint64_t offset) {
    if (offset >= table.size())
        return {};
    const auto* begin = reinterpret_cast<const char*>(table.data()) + offset;
    const auto* end = reinterpret_cast<const char*>(table.data()) + table.size();
    return {begin, std::find(begin, end, '\0')};
}

} // namespace

std::optional<FileRange> FindElfSection(const ByteSource& file, std::string_view name) {
    const auto header = file.Read(0, kElfHeaderSize);
    if (!header)
        return std::nullopt;
    const ElfLayout* layout = LayoutOf(*header);
    if (!layout)
        return std::nullopt;
    const std::uint64_t entrySize = Le16(*header, layout->shentsize);
    const std::uint64_t count = Le16(*header, layout->shnum);
    const std::uint64_t namesIndex = Le16(*header, layout->shstrndx);
    if (entrySize < layout->headerSize || namesIndex >= count)
        return std::nullopt;
    const auto sections =
        file.Read(Field(*header, layout->shoff, layout->shoffWidth), count * entrySize);
    if (!sections)
        return std::nullopt;

    const auto rangeOf = [&](std::uint64_t index) {
        const auto entry = std::span<const std::byte>(*sections).subspan(index * entrySize);
        return FileRange{Field(entry, layout->sectionOffset, layout->fieldWidth),
                         Field(entry, layout->sectionSize, layout->fieldWidth)};
    };
    const FileRange namesRange = rangeOf(namesIndex);
    const auto names = file.Read(namesRange.offset, namesRange.size);
    if (!names)
        return std::nullopt;

    for (std::uint64_t i = 0; i < count; ++i) {
        const auto entry = std::span<const std::byte>(*sections).subspan(i * entrySize);
        if (Le32(entry, 4) == kSectionWithoutContent || NameAt(*names, Le32(entry, 0)) != name)
            continue;
        const FileRange range = rangeOf(i);
        if (range.offset > file.Size() || range.size > file.Size() - range.offset)
            return std::nullopt;
        return range;
    }
    return std::nullopt;
}

} // namespace quenlo
