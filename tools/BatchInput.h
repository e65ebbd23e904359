#pragma once

#include <QStringDecoder>
#include <cstdint>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace quenlo {

// The bytes of a batch's input as UTF-8, a chunk at a time: as they come, or decoded from
// UTF-16 when the input starts with a UTF-16 byte-order mark (FF FE little-endian, FE FF
// big-endian; the mark is dropped), as spreadsheets export "Unicode text". A chunk is what
// the stream has at hand, so a batch fed line by line answers line by line.
class BatchInput {
public:
    // `beforeWait` runs before each read of the stream that may have to wait for input.
    BatchInput(std::streambuf& in, std::function<void()> beforeWait);

    // The next chunk, empty at the end of the input; valid until the next call. Errors of the
    // stream pass through.
    std::string_view Next();

private:
    std::string_view Read();
    void StartUtf16(std::string_view& raw);
    std::string_view FinishUtf16();

    std::streambuf& in_;
    std::function<void()> beforeWait_;
    std::string raw_;
    bool started_ = false;
    std::optional<QStringDecoder> utf16_;
    std::uint64_t utf16Bytes_ = 0;
    std::string decoded_;
};

} // namespace quenlo
