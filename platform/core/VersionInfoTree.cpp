#include "platform/core/VersionInfoTree.h"

#include "base/LittleEndian.h"

#include <QStringList>
#include <algorithm>

namespace quenlo {
namespace {

constexpr std::size_t kNodeHeaderSize = 6;

constexpr std::size_t AlignUp4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The child of `parent` whose key is `key`, ignoring letter case.
std::optional<VersionNode> FindChild(std::span<const std::byte> block, const VersionNode& parent,
                                     const QString& key) {
    std::size_t offset = parent.childrenBegin;
    while (offset < parent.end) {
        auto child = ParseVersionNode(block, offset, parent.end);
        if (!child)
            return std::nullopt;
        if (QString::fromUtf16(child->key.data(), static_cast<qsizetype>(child->key.size()))
                .compare(key, Qt::CaseInsensitive) == 0)
            return child;
        offset = AlignUp4(child->end);
    }
    return std::nullopt;
}

} // namespace

std::optional<VersionNode> ParseVersionNode(std::span<const std::byte> block, std::size_t offset,
                                            std::size_t limit) {
    limit = std::min(limit, block.size());
    if (offset > limit || limit - offset < kNodeHeaderSize)
        return std::nullopt;
    const std::size_t length = Le16(block, offset);
    if (length < kNodeHeaderSize)
        return std::nullopt;

    VersionNode node;
    node.begin = offset;
    node.end = offset + std::min(length, limit - offset);
    node.text = Le16(block, offset + 4) == 1;

    std::size_t at = offset + kNodeHeaderSize;
    for (;; at += 2) {
        if (node.end - at < 2)
            return std::nullopt; // key without its terminating zero
        const char16_t unit = Le16(block, at);
        if (unit == 0)
            break;
        node.key.push_back(unit);
    }

    const std::size_t declared = std::size_t{Le16(block, offset + 2)} * (node.text ? 2 : 1);
    node.valueBegin = std::min(AlignUp4(at + 2), node.end);
    node.valueEnd = std::min(node.valueBegin + declared, node.end);
    node.childrenBegin = std::min(AlignUp4(node.valueBegin + declared), node.end);
    return node;
}

std::optional<VersionNode> FindVersionNode(std::span<const std::byte> block, const QString& path) {
    auto node = ParseVersionNode(block, 0, block.size());
    for (const QString& key : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (!node)
            break;
        node = FindChild(block, *node, key);
    }
    return node;
}

} // namespace quenlo
