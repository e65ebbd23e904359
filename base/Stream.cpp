#include "base/Stream.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace quenlo {

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError();
}

std::int64_t TCustomMemoryStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t available = std::clamp<std::int64_t>(size_ - position_, 0, size_);
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, available);
    if (n > 0)
        std::memcpy(buffer, memory_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    std::int64_t base = 0;
    if (origin == TSeekOrigin::soCurrent)
        base = position_;
    else if (origin == TSeekOrigin::soEnd)
        base = size_;
    position_ = std::clamp<std::int64_t>(base + offset, 0, size_);
    return position_;
}

std::string_view TCustomMemoryStream::Remaining() const {
    return {memory_ + position_, static_cast<std::size_t>(size_ - position_)};
}

void TCustomMemoryStream::SetPointer(const char* memory, std::int64_t size) {
    memory_ = memory;
    size_ = size;
    position_ = 0;
}

TMemoryStream::TMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {
    SetPointer(bytes_.data(), static_cast<std::int64_t>(bytes_.size()));
}

std::unique_ptr<TResourceStream> TResourceStream::View(std::string_view programBytes) {
    std::unique_ptr<TResourceStream> stream(new TResourceStream);
    stream->SetPointer(programBytes.data(), static_cast<std::int64_t>(programBytes.size()));
    return stream;
}

std::unique_ptr<TResourceStream> TResourceStream::Owning(std::string bytes) {
    std::unique_ptr<TResourceStream> stream(new TResourceStream);
    stream->owned_ = std::move(bytes);
    stream->SetPointer(stream->owned_.data(), static_cast<std::int64_t>(stream->owned_.size()));
    return stream;
}

} // namespace quenlo
