#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace quenlo {

// An output stream that appends to a string it owns, for writers that take a stream.
class StringOutput : public std::ostream {
public:
    StringOutput() : std::ostream(&buffer_) {}

    std::string& Text() { return buffer_.Text; }

private:
    struct Buffer : std::streambuf {
        std::string Text;

        int_type overflow(int_type c) override {
            if (!traits_type::eq_int_type(c, traits_type::eof()))
                Text += traits_type::to_char_type(c);
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const char* data, std::streamsize count) override {
            Text.append(data, static_cast<std::size_t>(count));
            return count;
        }
    };

    Buffer buffer_;
};

} // namespace quenlo
