#include "platform/core/ByteSource.h"

#include <algorithm>

namespace quenlo {

std::optional<std::vector<std::byte>> ByteSource::Read(std::uint64_t offset,
                                                       std::uint64_t length) const {
    const std::uint64_t size = Size();
    if (offset > size || length > size - offset)
        return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(length));
    if (!ReadInside(offset, bytes))
        return std::nullopt;
    return bytes;
}

bool MemoryByteSource::ReadInside(std::uint64_t offset, std::span<std::byte> out) const {
    std::ranges::copy(bytes_.subspan(static_cast<std::size_t>(offset), out.size()), out.begin());
    return true;
}

FileByteSource::FileByteSource(const QString& fileName) : file_(fileName) {
    // An empty name is no file; QFile would open nothing and warn on standard error.
    if (!fileName.isEmpty() && file_.open(QIODevice::ReadOnly))
        size_ = static_cast<std::uint64_t>(std::max<qint64>(file_.size(), 0));
}

bool FileByteSource::ReadInside(std::uint64_t offset, std::span<std::byte> out) const {
    const auto length = static_cast<qint64>(out.size());
    return file_.seek(static_cast<qint64>(offset)) &&
           file_.read(reinterpret_cast<char*>(out.data()), length) == length;
}

} // namespace quenlo
