#pragma once

#include <array>
#include <streambuf>

namespace quenlo {

// Reads a file descriptor with read(2), as much as one call gives, up to a buffer at a time.
// A stop signal (StopSignal) before or while it waits for input ends the input; a failed read
// throws std::system_error with its errno, so that the reader can name the cause.
class InputFileBuffer : public std::streambuf {
public:
    explicit InputFileBuffer(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 1 << 16> buffer_;
};

} // namespace quenlo
