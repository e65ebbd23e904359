#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quenlo {

// Random access to bytes of a known size, every read checked against that size. Parsers of outside
// files read through it, so that an offset or length taken from the file can never reach past it.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;

    // The `length` bytes at `offset`, or nothing when they do not lie wholly inside.
    std::optional<std::vector<std::byte>> Read(std::uint64_t offset, std::uint64_t length) const;

protected:
    // Called with a range inside Size() only.
    virtual bool ReadInside(std::uint64_t offset, std::span<std::byte> out) const = 0;
};

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::uint64_t Size() const override { return bytes_.size(); }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::byte> out) const override;

    std::span<const std::byte> bytes_;
};

// A regular file opened for reading. Anything else (a directory, a FIFO, a device) is refused
// before it is opened, since opening or reading it may block or never end. A file that is refused
// or cannot be opened has size 0, and Error() says why; so does a read that fails.
class FileByteSource final : public ByteSource {
public:
    // `path` in the file system's own bytes.
    explicit FileByteSource(const std::filesystem::path& path);
    explicit FileByteSource(const QString& fileName);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::uint64_t Size() const override { return size_; }

    // The cause of the first failure, such as "No such file or directory"; empty while there is
    // none.
    const std::string& Error() const { return error_; }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::byte> out) const override;
    void Fail(std::string cause) const;

    int descriptor_ = -1;
    std::uint64_t size_ = 0;
    mutable std::string error_;
};

} // namespace quenlo
