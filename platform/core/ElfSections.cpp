#include "base/LittleEndian.h"
#include "platform/core/VersionResourceLocator.h"

#include <algorithm>
#include <limits>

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

// a + b, or nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> Sum(std::uint64_t a, std::uint64_t b) {
    if (b > std::numeric_limits<std::uint64_t>::max() - a)
        return std::nullopt;
    return a + b;
}

struct SectionHeader {
    std::uint32_t nameOffset = 0;
    std::uint32_t type = 0;
    FileRange range;
};

// The section header table as the file header declares it. Headers are read one at a time, so
// that no read is larger than one header, whatever size the table declares.
class SectionTable {
public:
    SectionTable(const ByteSource& file, const ElfLayout& layout, std::uint64_t offset,
                 std::uint64_t entrySize)
        : file_(file), layout_(layout), offset_(offset), entrySize_(entrySize) {}

    std::optional<SectionHeader> At(std::uint64_t index) const {
        const auto at = Sum(offset_, index * entrySize_);
        const auto entry = at ? file_.Read(*at, layout_.headerSize) : std::nullopt;
        if (!entry)
            return std::nullopt;
        return SectionHeader{Le32(*entry, 0),
                             Le32(*entry, 4),
                             {Field(*entry, layout_.sectionOffset, layout_.fieldWidth),
                              Field(*entry, layout_.sectionSize, layout_.fieldWidth)}};
    }

private:
    const ByteSource& file_;
    const ElfLayout& layout_;
    std::uint64_t offset_;
    std::uint64_t entrySize_;
};

bool InsideFile(const ByteSource& file, const FileRange& range) {
    return range.offset <= file.Size() && range.size <= file.Size() - range.offset;
}

// Whether the zero-terminated name at `offset` in the string table `names` is `name`; a name is
// cut at the table's end. Reads no more than the name's length and its terminator.
bool NameIs(const ByteSource& file, const FileRange& names, std::uint64_t offset,
            std::string_view name) {
    if (offset >= names.size)
        return false;
    const std::uint64_t length = std::min<std::uint64_t>(name.size() + 1, names.size - offset);
    const auto bytes = file.Read(names.offset + offset, length);
    if (!bytes || bytes->size() < name.size())
        return false;
    const std::string_view found(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return found.substr(0, name.size()) == name &&
           (found.size() == name.size() || found[name.size()] == '\0');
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
    const SectionTable sections(file, *layout, Field(*header, layout->shoff, layout->shoffWidth),
                                entrySize);
    const auto names = sections.At(namesIndex);
    if (!names || !InsideFile(file, names->range))
        return std::nullopt;

    for (std::uint64_t i = 0; i < count; ++i) {
        const auto section = sections.At(i);
        if (!section)
            return std::nullopt;
        if (section->type == kSectionWithoutContent ||
            !NameIs(file, names->range, section->nameOffset, name))
            continue;
        if (!InsideFile(file, section->range))
            return std::nullopt;
        return section->range;
    }
    return std::nullopt;
}

} // namespace quenlo
