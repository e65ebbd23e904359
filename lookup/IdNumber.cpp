#include "lookup/IdNumber.h"

#include "base/GbkBytes.h"

#include <algorithm>
#include <optional>

namespace quenlo {
namespace {

constexpr std::size_t kOldLength = 15;
constexpr std::size_t kLength = 18;
constexpr CivilDate kEarliestBirth{1900, 1, 1};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSeparator(char c) {
    return c == ' ' || c == '-';
}

// The characters of a number without its separators: digits and X, the first kLength kept.
// `bad` is set by any other character, and by an X that is not the last character.
struct Characters {
    std::array<char, kLength> kept{};
    std::size_t count = 0;
    bool bad = false;
    bool x = false; // the last character read is an X

    void Add(char c) {
        if (c == 'x')
            c = 'X';
        bad = bad || x || !(IsDigit(c) || c == 'X');
        x = c == 'X';
        if (count < kLength)
            kept[count] = c;
        ++count;
    }
};

// The usual spelling, 17 digits and a digit or X, taken in one pass; nothing for any other.
std::optional<Characters> ReadBare(std::string_view text) {
    if (text.size() != kLength)
        return std::nullopt;
    unsigned notDigits = 0;
    for (std::size_t i = 0; i + 1 < kLength; ++i)
        notDigits |= static_cast<unsigned char>(text[i] - '0') > 9;
    const char last = text[kLength - 1];
    if (notDigits != 0 || !(IsDigit(last) || last == 'X' || last == 'x'))
        return std::nullopt;
    Characters chars;
    std::copy_n(text.begin(), kLength, chars.kept.begin());
    chars.kept.back() = last == 'x' ? 'X' : last;
    chars.count = kLength;
    return chars;
}

// Walks GBK text character by character, so that a trail byte is never read as ASCII.
Characters ReadCharacters(std::string_view text) {
    if (const std::optional<Characters> bare = ReadBare(text))
        return *bare;
    Characters chars;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsGbkLeadByte(static_cast<unsigned char>(c))) {
            c = i + 1 < text.size() ? AsciiOfFullWidth(static_cast<unsigned char>(text[i]),
                                                       static_cast<unsigned char>(text[i + 1]))
                                    : 0;
            ++i;
            if (c == 0) {
                chars.bad = true;
                continue;
            }
        }
        if (!IsSeparator(c))
            chars.Add(c);
    }
    return chars;
}

int Value(std::string_view digits) {
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

char IdCheckCharacter(std::string_view body) {
    // Weight of digit i (from the left) is 2^(17 - i) mod 11.
    constexpr std::array<int, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i)
        sum += (body[i] - '0') * kWeights[i];
    return "10X98765432"[sum % 11];
}

IdNumber ReadIdNumber(std::string_view text, CivilDate today) {
    const Characters chars = ReadCharacters(text);
    IdNumber number;
    // An X is the check character, which only an 18-character number has.
    if (chars.bad || (chars.x && chars.count == kOldLength))
        return number;
    number.Problem = IdProblem::Length;
    if (chars.count != kLength && chars.count != kOldLength)
        return number;
    if (chars.count == kLength) {
        number.Digits = chars.kept;
    } else {
        std::copy_n(chars.kept.begin(), 6, number.Digits.begin());
        number.Digits[6] = '1';
        number.Digits[7] = '9';
        std::copy_n(chars.kept.begin() + 6, 9, number.Digits.begin() + 8);
    }
    number.Length = kLength;
    number.Problem = IdProblem::Date;
    const std::string_view digits = number.Text();
    const CivilDate birth{Value(digits.substr(6, 4)), Value(digits.substr(10, 2)),
                          Value(digits.substr(12, 2))};
    if (!IsCalendarDate(birth.Year, birth.Month, birth.Day) || birth < kEarliestBirth ||
        birth > today)
        return number;
    number.Birth = birth;
    number.Male = (digits[16] - '0') % 2 == 1;
    const char check = IdCheckCharacter(digits);
    if (chars.count == kOldLength)
        number.Digits[17] = check;
    number.Problem = number.Digits[17] == check ? IdProblem::None : IdProblem::Checksum;
    return number;
}

} // namespace quenlo
