#pragma once

#include "platform/description/FormDescription.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlo {

struct FormToken {
    enum class Kind { Identifier, Integer, String, Symbol, EndOfText };

    Kind TokenKind = Kind::EndOfText;
    std::string Text;         // identifier, GBK string, or the symbol character
    std::int32_t Integer = 0; // for Kind::Integer
    FormPlace Place;
};

// Splits a description (UTF-8 text) into tokens. Blanks and comments ("#" or "//" to the end of
// the line) separate tokens. Integers are decimal or "$" hexadecimal, either with a leading "-";
// strings are single-quoted with '' for a quote and are converted to GBK here.
class FormLexer {
public:
    FormLexer(std::string_view text, std::string_view resourceName);

    FormToken Next();

    [[noreturn]] void Fail(FormPlace place, std::string_view what) const;

private:
    void SkipBlanksAndComments();
    FormToken ReadIdentifier();
    FormToken ReadInteger();
    FormToken ReadString();
    char Peek(size_t ahead = 0) const;
    void Advance();

    std::string_view text_;
    std::string_view resourceName_;
    size_t pos_ = 0;
    FormPlace place_{1, 1};
};

} // namespace quenlo
