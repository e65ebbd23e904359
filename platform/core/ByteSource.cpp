#include "platform/core/ByteSource.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

std::string Cause(int error) {
    return std::generic_category().message(error);
}

// Opens `path` for reading when it names a regular file, setting `descriptor` and `size`; returns
// the cause when it does not or cannot be opened.
std::string OpenRegularFile(const std::filesystem::path& path, int& descriptor,
                            std::uint64_t& size) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return Cause(errno);
    if (S_ISDIR(status.st_mode))
        return Cause(EISDIR);
    if (!S_ISREG(status.st_mode))
        return "Not a regular file";
    // Without blocking, and checked again once open: the path may have changed in between.
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return Cause(errno);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return "Not a regular file";
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

} // namespace

FileByteSource::FileByteSource(const std::filesystem::path& path) {
    error_ = OpenRegularFile(path, descriptor_, size_);
}

FileByteSource::FileByteSource(const QString& fileName)
    : FileByteSource(std::filesystem::path(QFile::encodeName(fileName).toStdString())) {}

FileByteSource::~FileByteSource() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void FileByteSource::Fail(std::string cause) const {
    if (error_.empty())
        error_ = std::move(cause);
}

bool FileByteSource::ReadInside(std::uint64_t offset, std::span<std::byte> out) const {
    while (!out.empty()) {
        const ssize_t got =
            ::pread(descriptor_, out.data(), out.size(), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            Fail(Cause(errno));
            return false;
        }
        if (got == 0) {
            Fail("File shrank while being read");
            return false;
        }
        out = out.subspan(static_cast<std::size_t>(got));
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

} // namespace quenlo
