#include "base/LittleEndian.h"
#include "platform/core/VersionResourceLocator.h"

#include <algorithm>

namespace quenlo {
namespace {

constexpr std::uint32_t kResourceTypeVersion = 16; // RT_VERSION
constexpr std::uint32_t kVersionResourceId = 1;    // VS_VERSION_INFO
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint64_t kSectionHeaderSize = 40;

// A section of the image: where its bytes lie in memory (relative) and in the file.
struct Section {
    std::uint64_t virtualAddress, rawSize, rawOffset;
};

// Maps relative virtual addresses to file offsets through the section table.
class Image {
public:
    Image(const ByteSource& file, std::vector<Section> sections)
        : file_(file), sections_(std::move(sections)) {}

    // The file bytes from `rva` to the end of its section's raw data.
    std::optional<FileRange> At(std::uint64_t rva) const {
        for (const Section& s : sections_) {
            if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
                continue;
            const std::uint64_t offset = s.rawOffset + (rva - s.virtualAddress);
            if (offset >= file_.Size())
                return std::nullopt;
            return FileRange{offset,
                             std::min(s.rawSize - (rva - s.virtualAddress), file_.Size() - offset)};
        }
        return std::nullopt;
    }

private:
    const ByteSource& file_;
    std::vector<Section> sections_;
};

struct ResourceRoot {
    std::vector<Section> sections;
    std::uint64_t rva = 0;
};

// The section table and the resource directory's address, from the PE headers.
std::optional<ResourceRoot> ReadHeaders(const ByteSource& file) {
    const auto dos = file.Read(0, 64);
    if (!dos || Le16(*dos, 0) != 0x5A4D) // "MZ"
        return std::nullopt;
    const std::uint64_t pe = Le32(*dos, 0x3C);
    const auto coff = file.Read(pe, 24);
    if (!coff || Le32(*coff, 0) != 0x00004550) // "PE\0\0"
        return std::nullopt;
    const std::uint64_t sectionCount = Le16(*coff, 6);
    const std::uint64_t optionalSize = Le16(*coff, 20);
    const auto optional = file.Read(pe + 24, optionalSize);
    if (!optional)
        return std::nullopt;

    const std::uint16_t magic = Le16(*optional, 0);
    if (magic != 0x10B && magic != 0x20B) // PE32, PE32+
        return std::nullopt;
    const std::size_t directoryCountAt = magic == 0x10B ? 92 : 108;
    const std::size_t resourceEntryAt = directoryCountAt + 4 + 8 * kResourceDirectoryIndex;
    if (Le32(*optional, directoryCountAt) <= kResourceDirectoryIndex ||
        optional->size() < resourceEntryAt + 8)
        return std::nullopt;

    const auto table = file.Read(pe + 24 + optionalSize, sectionCount * kSectionHeaderSize);
    if (!table)
        return std::nullopt;
    ResourceRoot root;
    root.rva = Le32(*optional, resourceEntryAt);
    for (std::uint64_t i = 0; i < sectionCount; ++i) {
        const auto header = std::span<const std::byte>(*table).subspan(i * kSectionHeaderSize);
        root.sections.push_back({Le32(header, 12), Le32(header, 16), Le32(header, 20)});
    }
    return root;
}

// Resource directories: a 16-byte header counting named and numbered entries, then 8-byte
// entries (name or ID, offset of a subdirectory or a data entry), offsets relative to the root.
class ResourceTree {
public:
    ResourceTree(const ByteSource& file, std::uint64_t rootOffset)
        : file_(file), root_(rootOffset) {}

    // The offset field of the entry with ID `id` in the directory at `directory`, or of its first
    // entry for std::nullopt.
    std::optional<std::uint32_t> Entry(std::uint64_t directory,
                                       std::optional<std::uint32_t> id) const {
        const auto header = file_.Read(root_ + directory, 16);
        if (!header)
            return std::nullopt;
        const std::uint64_t named = Le16(*header, 12);
        const std::uint64_t count = named + Le16(*header, 14);
        const auto entries = file_.Read(root_ + directory + 16, count * 8);
        if (!entries)
            return std::nullopt;
        for (std::uint64_t i = id ? named : 0; i < count; ++i) {
            if (!id || Le32(*entries, i * 8) == *id)
                return Le32(*entries, i * 8 + 4);
        }
        return std::nullopt;
    }

    // The entry's subdirectory, when it is one.
    static std::optional<std::uint64_t> Directory(std::optional<std::uint32_t> entry) {
        if (!entry || !(*entry & kSubdirectoryFlag))
            return std::nullopt;
        return *entry & ~kSubdirectoryFlag;
    }

    std::uint64_t Root() const { return root_; }

private:
    const ByteSource& file_;
    std::uint64_t root_;
};

} // namespace

std::optional<FileRange> FindPeVersionResource(const ByteSource& file) {
    const auto headers = ReadHeaders(file);
    if (!headers)
        return std::nullopt;
    const Image image(file, headers->sections);
    const auto rootRange = image.At(headers->rva);
    if (!rootRange)
        return std::nullopt;

    // Type RT_VERSION, name 1, then the first language: the program carries only one.
    const ResourceTree tree(file, rootRange->offset);
    const auto names = tree.Directory(tree.Entry(0, kResourceTypeVersion));
    const auto languages =
        names ? tree.Directory(tree.Entry(*names, kVersionResourceId)) : std::nullopt;
    const auto data = languages ? tree.Entry(*languages, std::nullopt) : std::nullopt;
    if (!data || (*data & kSubdirectoryFlag))
        return std::nullopt;

    // Data entry: RVA and size of the resource's bytes.
    const auto entry = file.Read(tree.Root() + *data, 8);
    if (!entry)
        return std::nullopt;
    const auto bytes = image.At(Le32(*entry, 0));
    if (!bytes)
        return std::nullopt;
    return FileRange{bytes->offset, std::min<std::uint64_t>(bytes->size, Le32(*entry, 4))};
}

} // namespace quenlo
