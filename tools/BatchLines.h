#pragma once

#include "tools/BatchInput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlo {

// Splits a batch's input into lines, ended by LF or CR LF (the last may have no line end). A
// line longer than kMaxLineBytes is not held: its first kMaxLineBytes are kept and the rest is
// read past, so that memory stays the same whatever the input.
class BatchLines {
public:
    // Far above any query of any mode.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit BatchLines(BatchInput& input) : input_(input) {}

    // Moves to the next line; false at the end of the input.
    bool Next();

    // The line without its line end; when Cut(), its first kMaxLineBytes.
    std::string_view Text() const { return line_; }
    bool Cut() const { return length_ > kMaxLineBytes; }

private:
    void Keep(std::string_view part);
    void EndLine();

    BatchInput& input_;
    std::string_view chunk_; // what is left of the input's chunk
    std::string line_;
    std::uint64_t length_ = 0; // of the whole line, CR LF's CR included until EndLine
};

} // namespace quenlo
