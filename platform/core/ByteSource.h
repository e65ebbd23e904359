#pragma once

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// A file opened for reading; an unreadable file has size 0.
class FileByteSource final : public ByteSource {
public:
    explicit FileByteSource(const QString& fileName);

    std::uint64_t Size() const override { return size_; }

private:
    bool ReadInside(std::uint64_t offset, std::span<std::byte> out) const override;

    mutable QFile file_;
    std::uint64_t size_ = 0;
};

} // namespace quenlo
