#include "tools/BatchInput.h"

namespace quenlo {
namespace {

constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

} // namespace

BatchInput::BatchInput(std::streambuf& in, std::function<void()> beforeWait)
    : in_(in), beforeWait_(std::move(beforeWait)) {}

std::string_view BatchInput::Next() {
    for (;;) {
        std::string_view raw = Read();
        const bool ended = raw.empty();
        if (!started_) {
            started_ = true;
            StartUtf16(raw);
        }
        if (!utf16_)
            return raw;
        if (ended)
            return FinishUtf16();
        utf16Bytes_ += raw.size();
        // A chunk may end inside a character; the decoder keeps its start for the next one.
        const QString text =
            (*utf16_)(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())));
        decoded_ = text.toStdString();
        if (!decoded_.empty())
            return decoded_;
    }
}

std::string_view BatchInput::FinishUtf16() {
    utf16_.reset();
    // An odd byte at the very end is no character: it stands as U+FFFD, as other bad input does.
    decoded_.assign(utf16Bytes_ % 2 != 0 ? "\xEF\xBF\xBD" : "");
    return decoded_;
}

std::string_view BatchInput::Read() {
    if (in_.in_avail() <= 0) {
        if (beforeWait_)
            beforeWait_();
        if (in_.sgetc() == std::streambuf::traits_type::eof())
            return {};
    }
    const std::streamsize at_hand = in_.in_avail();
    const std::size_t wanted =
        at_hand > 0 ? std::min(kChunkBytes, static_cast<std::size_t>(at_hand)) : kChunkBytes;
    raw_.resize(wanted);
    raw_.resize(
        static_cast<std::size_t>(in_.sgetn(raw_.data(), static_cast<std::streamsize>(wanted))));
    return raw_;
}

void BatchInput::StartUtf16(std::string_view& raw) {
    // Both bytes of the mark come in the first read of any stream but one fed a byte at a time.
    if (raw.size() == 1 && in_.sgetc() != std::streambuf::traits_type::eof()) {
        raw_ += static_cast<char>(in_.sbumpc());
        raw = raw_;
    }
    if (raw.starts_with(kUtf16LittleEndianMark))
        utf16_.emplace(QStringDecoder::Utf16LE);
    else if (raw.starts_with(kUtf16BigEndianMark))
        utf16_.emplace(QStringDecoder::Utf16BE);
    else
        return;
    raw.remove_prefix(kUtf16LittleEndianMark.size());
}

} // namespace quenlo
