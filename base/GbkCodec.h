#pragma once

#include <string>
#include <string_view>

// GBK text to UTF-8 and back without Qt, on the same code page as Qt's "GBK" converter (which
// the window uses), so that the command line and the service cross the edge as the window does:
// Microsoft's code page 936 with 0x80 as "€", 0xFF as U+F8F5 and the user-defined areas in the
// Private Use Area.
namespace quenlo {

// Appends the UTF-8 form of `gbk`. A lead byte before a byte that is no trail byte (outside
// 0x40-0xFE, or 0x7F) is U+FFFD, and that byte is read on its own; a lead byte at the end, a
// character cut short, is left out.
void AppendUtf8OfGbk(std::string& out, std::string_view gbk);

inline std::string GbkToUtf8(std::string_view gbk) {
    std::string utf8;
    AppendUtf8OfGbk(utf8, gbk);
    return utf8;
}

enum class GbkConversion { Done, NotUtf8, NotInGbk };

// Converts UTF-8 to GBK. When `utf8` is not valid UTF-8 or holds a character that GBK cannot,
// says which (not UTF-8 where it is both) and leaves `gbk` as it was.
GbkConversion Utf8ToGbk(std::string_view utf8, std::string& gbk);

// Whether `bytes` is UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(std::string_view bytes);

// `bytes` with each byte that starts no UTF-8 character replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

} // namespace quenlo
