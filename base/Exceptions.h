#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quenlo {

// Base of the platform's errors. The message is GBK text, shown to the user as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A resource of the program that is missing or cannot be loaded: "Resource %s not found".
class EResNotFound : public Exception {
public:
    explicit EResNotFound(std::string_view name);
};

// A stream that holds fewer bytes than were asked for: "Stream read error".
class EReadError : public Exception {
public:
    EReadError();
};

// A row index outside a list: "List index out of bounds (%d)".
class EListError : public Exception {
public:
    explicit EListError(int index);
};

// A text that is not an integer: "'%s' is not a valid integer value".
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
};

} // namespace quenlo
