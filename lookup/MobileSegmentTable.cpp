#include "lookup/MobileSegmentTable.h"

#include "base/Exceptions.h"
#include "base/LittleEndian.h"
#include "base/Stream.h"

#include <string>

namespace quenlo {

void MobileSegmentTable::LoadFromStream(TStream& stream) {
    std::string bytes(kTableBytes, '\0');
    const std::int64_t wanted = static_cast<std::int64_t>(bytes.size());
    const std::int64_t read = stream.Read(bytes.data(), wanted);
    Keep(std::make_unique<TMemoryStream>(std::move(bytes)));
    if (read != wanted)
        throw EReadError();
}

void MobileSegmentTable::LoadFromMemory(std::unique_ptr<TCustomMemoryStream> stream) {
    if (stream->Remaining().size() < kTableBytes)
        return LoadFromStream(*stream); // fills what the stream holds and raises EReadError
    Keep(std::move(stream));
}

void MobileSegmentTable::Keep(std::unique_ptr<TCustomMemoryStream> stream) {
    entries_ = std::as_bytes(std::span(stream->Remaining().data(), kTableBytes));
    source_ = std::move(stream);
}

void MobileSegmentTable::Clear() {
    source_.reset();
    entries_ = {};
}

std::uint16_t MobileSegmentTable::Entry(std::int32_t i) const {
    if (i < 0 || i >= Count())
        throw EListError(i);
    return Le16(entries_, static_cast<std::size_t>(i) * 2);
}

std::uint16_t MobileSegmentTable::AreaCodeOf(std::int32_t segment) const {
    if (segment < kFirstSegment || segment - kFirstSegment >= Count())
        return 0;
    return Le16(entries_, static_cast<std::size_t>(segment - kFirstSegment) * 2);
}

} // namespace quenlo
