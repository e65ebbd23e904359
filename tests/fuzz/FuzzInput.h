#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The parts of a fuzz input: its first byte picks what to do, the bytes up to the first NUL after
// it are the first text and those after that NUL the second (empty when there is no NUL).
struct FuzzInput {
    std::uint8_t Choice;
    std::string_view First;
    std::string_view Second;
};

// The parts of `data`, which holds at least one byte.
inline FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t nul = std::min(rest.find('\0'), rest.size());
    return {data[0], rest.substr(0, nul), rest.substr(std::min(nul + 1, rest.size()))};
}
