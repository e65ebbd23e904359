#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quenlo {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A readable stream of bytes with a position.
class TStream {
public:
    virtual ~TStream() = default;

    // Copies up to `count` bytes from the position on into `buffer` and advances the position;
    // returns the number of bytes copied, fewer at the end of the stream.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    // Moves the position; it is kept within 0 .. Size(). Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;

    // Read, but a stream that holds fewer than `count` bytes raises EReadError ("Stream read
    // error") after copying what it held.
    void ReadBuffer(void* buffer, std::int64_t count);
};

// A stream over a block of memory that it does not own.
class TCustomMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() const override { return size_; }
    std::int64_t Position() const override { return position_; }

    const char* Memory() const { return memory_; }
    // The bytes from the position to the end.
    std::string_view Remaining() const;

protected:
    TCustomMemoryStream() = default;
    void SetPointer(const char* memory, std::int64_t size);

private:
    const char* memory_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
};

// A stream over its own copy of some bytes.
class TMemoryStream : public TCustomMemoryStream {
public:
    explicit TMemoryStream(std::string bytes = {});
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

private:
    std::string bytes_;
};

// A read-only stream over a resource of the program (see Resources.h).
class TResourceStream : public TCustomMemoryStream {
public:
    // Over bytes that live as long as the program, such as a resource compiled into it.
    static std::unique_ptr<TResourceStream> View(std::string_view programBytes);
    // Over bytes that the stream keeps, such as a resource read from a folder.
    static std::unique_ptr<TResourceStream> Owning(std::string bytes);

    TResourceStream(const TResourceStream&) = delete;
    TResourceStream& operator=(const TResourceStream&) = delete;

private:
    TResourceStream() = default;
    std::string owned_;
};

} // namespace quenlo
