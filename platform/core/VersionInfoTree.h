#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace quenlo {

// A node of a VS_VERSIONINFO block, every node starting on a 4-byte boundary of the block:
//
//   WORD  wLength        bytes of the node, children included
//   WORD  wValueLength   characters of a text value, bytes of a binary value
//   WORD  wType          1 text, 0 binary
//   WCHAR szKey[]        zero-terminated UTF-16, then padding to 4 bytes
//   value                then padding to 4 bytes
//   children             each a node
//
// The block is outside input: a node ends at its length or at its parent's end, whichever comes
// first, and its value is cut at the node's end. Offsets below are into the block.
struct VersionNode {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool text = false;
    std::u16string key;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t childrenBegin = 0;
};

// The node at `offset` that ends by `limit`; nothing when no node with a whole key fits there.
std::optional<VersionNode> ParseVersionNode(std::span<const std::byte> block, std::size_t offset,
                                            std::size_t limit);

// The node that `path` names from the root at offset 0: keys separated by backslashes, with or
// without a leading one, compared ignoring letter case; "\" and "" name the root.
std::optional<VersionNode> FindVersionNode(std::span<const std::byte> block, const QString& path);

} // namespace quenlo
