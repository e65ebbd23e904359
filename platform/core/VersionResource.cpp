#include "platform/core/VersionResource.h"

#include "base/LittleEndian.h"
#include "platform/core/Gbk.h"
#include "platform/core/VersionInfoTree.h"
#include "platform/core/VersionResourceLocator.h"

#include <algorithm>
#include <optional>

namespace quenlo {
namespace {

constexpr std::size_t kNodeHeaderSize = 6;

// The block and the room for its texts: each text value at block offset v with n bytes gets the
// n + 1 bytes at blockSize + v for its GBK form and zero. A UTF-16 unit takes at most two GBK
// bytes, so the forms never overlap and all fit in blockSize + 1 more bytes.
std::size_t InfoSize(std::size_t blockSize) {
    return 2 * blockSize + 1;
}

// The raw block: the resource cut to the length its root states or to the bytes there are.
std::optional<std::vector<std::byte>> ReadBlock(const ByteSource& file) {
    auto block = ReadVersionResource(file);
    if (!block)
        return std::nullopt;
    block->resize(std::min<std::size_t>(block->size(), Le16(*block, 0)));
    if (block->size() < kNodeHeaderSize)
        return std::nullopt;
    return block;
}

QString TextOf(std::span<const std::byte> value) {
    QString text;
    for (std::size_t at = 0; at + 1 < value.size(); at += 2) {
        const char16_t unit = Le16(value, at);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

std::uint32_t GetFileVersionInfoSize(const QString& fileName) {
    return GetFileVersionInfoSize(FileByteSource(fileName));
}

std::uint32_t GetFileVersionInfoSize(const ByteSource& file) {
    const auto block = ReadBlock(file);
    return block ? static_cast<std::uint32_t>(InfoSize(block->size())) : 0;
}

bool GetFileVersionInfo(const QString& fileName, std::span<std::byte> data) {
    return GetFileVersionInfo(FileByteSource(fileName), data);
}

bool GetFileVersionInfo(const ByteSource& file, std::span<std::byte> data) {
    const auto block = ReadBlock(file);
    if (!block || data.size() < InfoSize(block->size()))
        return false;
    std::ranges::fill(data, std::byte{0});
    std::ranges::copy(*block, data.begin());
    // The root's length now states the bytes that are really there.
    data[0] = static_cast<std::byte>(block->size() & 0xFF);
    data[1] = static_cast<std::byte>(block->size() >> 8);
    return true;
}

bool VerQueryValue(std::span<std::byte> data, std::string_view subBlock,
                   std::span<const std::byte>& value) {
    const std::size_t blockSize = Le16(data, 0);
    if (data.size() < InfoSize(blockSize))
        return false;
    const auto block = std::span<const std::byte>(data).first(blockSize);
    const auto node = FindVersionNode(block, GbkToUnicode(subBlock));
    if (!node)
        return false;
    const auto raw = block.subspan(node->valueBegin, node->valueEnd - node->valueBegin);
    if (!node->text) {
        value = raw;
        return true;
    }
    const std::string gbk = ToGbkLossy(TextOf(raw));
    const auto room = data.subspan(blockSize + node->valueBegin, raw.size() + 1);
    if (gbk.size() >= room.size())
        return false;
    std::ranges::copy(std::as_bytes(std::span(gbk)), room.begin());
    room[gbk.size()] = std::byte{0};
    value = room.first(gbk.size());
    return true;
}

} // namespace quenlo
