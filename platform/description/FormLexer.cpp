#include "platform/description/FormLexer.h"

#include "base/IntSyntax.h"
#include "platform/core/Gbk.h"
#include "platform/description/FormError.h"

#include <QStringDecoder>
#include <cstdio>

namespace quenlo {

namespace {

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string DescribeChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("unexpected character \"") + c + "\"";
    char code[48];
    std::snprintf(code, sizeof code, "unexpected byte 0x%02X", byte);
    return code;
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

FormLexer::FormLexer(std::string_view text, std::string_view resourceName)
    : text_(text), resourceName_(resourceName) {
    if (text_.starts_with(Utf8ByteOrderMark))
        pos_ = Utf8ByteOrderMark.size();
}

void FormLexer::Fail(FormPlace place, std::string_view what) const {
    throw EFormDescriptionError(resourceName_, place, what);
}

char FormLexer::Peek(size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

// Columns count characters, so a UTF-8 sequence moves one column.
void FormLexer::Advance() {
    const char c = text_[pos_++];
    if (c == '\n') {
        ++place_.Line;
        place_.Column = 1;
    } else if (!IsUtf8Continuation(c)) {
        ++place_.Column;
    }
}

void FormLexer::SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
        const char c = Peek();
        const bool comment = c == '#' || (c == '/' && Peek(1) == '/');
        if (comment) {
            while (pos_ < text_.size() && Peek() != '\n')
                Advance();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            Advance();
        } else {
            return;
        }
    }
}

FormToken FormLexer::Next() {
    SkipBlanksAndComments();
    FormToken token;
    token.Place = place_;
    if (pos_ >= text_.size())
        return token;
    const char c = Peek();
    if (IsIdentifierStart(c))
        return ReadIdentifier();
    if (IsDigit(c) || c == '$' || c == '-')
        return ReadInteger();
    if (c == '\'')
        return ReadString();
    if (std::string_view(":=.,[]()").find(c) != std::string_view::npos) {
        Advance();
        token.TokenKind = FormToken::Kind::Symbol;
        token.Text = std::string(1, c);
        return token;
    }
    Fail(place_, DescribeChar(c));
}

FormToken FormLexer::ReadIdentifier() {
    FormToken token{FormToken::Kind::Identifier, {}, 0, place_};
    while (pos_ < text_.size() && IsIdentifierChar(Peek())) {
        token.Text += Peek();
        Advance();
    }
    return token;
}

// "-" and "$" are optional; decimal values must fit 32 signed bits, hexadecimal ones are taken
// as the 32-bit pattern, as colours are written ($00EAEAEA).
FormToken FormLexer::ReadInteger() {
    FormToken token{FormToken::Kind::Integer, {}, 0, place_};
    const bool negative = Peek() == '-';
    if (negative)
        Advance();
    const bool hex = Peek() == '$';
    if (hex)
        Advance();
    const unsigned radix = hex ? 16 : 10;
    const std::uint64_t limit = negative ? quenlo::kMaxNegativeMagnitude
                                : hex    ? quenlo::kMaxBitPattern
                                         : quenlo::kMaxPositiveMagnitude;
    const size_t start = pos_;
    while (quenlo::HexDigitValue(Peek()) >= 0 &&
           static_cast<unsigned>(quenlo::HexDigitValue(Peek())) < radix)
        Advance();
    const std::string_view digits = text_.substr(start, pos_ - start);
    if (digits.empty())
        Fail(token.Place, hex ? "expected hexadecimal digits after \"$\"" : "expected a number");
    if (IsIdentifierChar(Peek()))
        Fail(place_, DescribeChar(Peek()) + " in a number");
    const std::optional<std::uint32_t> magnitude = quenlo::ReadMagnitude(digits, radix, limit);
    if (!magnitude)
        Fail(token.Place, "number out of the 32-bit range");
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    token.Integer = static_cast<std::int32_t>(bits);
    return token;
}

FormToken FormLexer::ReadString() {
    FormToken token{FormToken::Kind::String, {}, 0, place_};
    Advance(); // opening quote
    std::string utf8;
    for (;;) {
        if (pos_ >= text_.size() || Peek() == '\n' || Peek() == '\r')
            Fail(token.Place, "string not closed on its line");
        if (Peek() == '\'') {
            Advance();
            if (Peek() != '\'')
                break;
        }
        utf8 += Peek();
        Advance();
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString unicode = decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    if (decoder.hasError())
        Fail(token.Place, "string is not valid UTF-8");
    if (!UnicodeToGbk(unicode, token.Text))
        Fail(token.Place, "string holds a character that GBK cannot hold");
    return token;
}

} // namespace quenlo
