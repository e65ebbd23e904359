#include "lookup/PhoneWrittenForm.h"

#include "base/GbkBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quenlo {
namespace {

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";
constexpr std::string_view kFullWidthPlus = "\xA3\xAB";
constexpr std::string_view kFullWidthOpen = "\xA3\xA8";
constexpr std::string_view kFullWidthClose = "\xA3\xA9";
constexpr std::string_view kFullWidthColon = "\xA3\xBA";
constexpr char kFullWidthDigitLead = '\xA3';
constexpr unsigned char kFullWidthZeroTrail = 0xB0;

// Labels that may stand before a number, longest first where one begins another. ASCII ones
// are matched without regard to letter case.
constexpr std::array<std::string_view, 14> kLabels{
    "\xCA\xD6\xBB\xFA\xBA\xC5\xC2\xEB", // 手机号码
    "\xCA\xD6\xBB\xFA\xBA\xC5",         // 手机号
    "\xCA\xD6\xBB\xFA",                 // 手机
    "\xD2\xC6\xB6\xAF\xB5\xE7\xBB\xB0", // 移动电话
    "\xC1\xAA\xCF\xB5\xB5\xE7\xBB\xB0", // 联系电话
    "\xB5\xE7\xBB\xB0\xBA\xC5\xC2\xEB", // 电话号码
    "\xB5\xE7\xBB\xB0",                 // 电话
    "\xB9\xCC\xBB\xB0",                 // 固话
    "\xD7\xF9\xBB\xFA",                 // 座机
    "telephone",
    "tel",
    "phone",
    "mobile",
    "mob",
};

// Marks that start an extension after the number.
constexpr std::array<std::string_view, 8> kExtensionMarks{
    "\xD7\xAA",         // 转
    "\xB7\xD6\xBB\xFA", // 分机
    ";ext=",            // of a tel: URI
    "ext.",
    "ext",
    "x",
    "#",
    "\xA3\xA3", // ＃
};

std::size_t CharacterWidth(std::string_view text, std::size_t at) {
    return IsGbkLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// A one- or two-byte character as one number, to compare with the constants below.
constexpr std::uint16_t CodeOf(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    return character.size() == 1
               ? first
               : static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(character[1]));
}

constexpr std::uint16_t kFullWidthSpaceCode = CodeOf(kFullWidthSpace);
constexpr std::uint16_t kFullWidthDashCode = 0xA3AD; // －
constexpr std::uint16_t kFullWidthDotCode = 0xA3AE;  // ．

bool IsBlank(std::uint16_t code) {
    return code == ' ' || code == '\t' || code == '\r' || code == '\n' ||
           code == kFullWidthSpaceCode;
}

bool IsSeparator(std::uint16_t code) {
    return IsBlank(code) || code == '-' || code == '.' || code == kFullWidthDashCode ||
           code == kFullWidthDotCode;
}

// The digit a character writes, ASCII or full-width, or 0.
char DigitOf(std::string_view character) {
    if (character.size() == 1)
        return character[0] >= '0' && character[0] <= '9' ? character[0] : 0;
    const auto trail = static_cast<unsigned char>(character[1]);
    if (character[0] == kFullWidthDigitLead && trail >= kFullWidthZeroTrail &&
        trail <= kFullWidthZeroTrail + 9)
        return static_cast<char>('0' + (trail - kFullWidthZeroTrail));
    return 0;
}

// How many bytes of blanks `text` starts with.
std::size_t LeadingBlanks(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t width = CharacterWidth(text, at);
        if (!IsBlank(CodeOf(text.substr(at, width))))
            break;
        at += width;
    }
    return at;
}

// Whether `text` starts with `word`; ASCII letters without regard to case. `text` starts at a
// character boundary and `word` is whole characters, so a match ends at one too.
bool StartsWithWord(std::string_view text, std::string_view word) {
    // The first bytes differ in more than the case bit: no match, without the full compare.
    if (text.empty() || ((text[0] ^ word[0]) & ~0x20) != 0)
        return false;
    return text.size() >= word.size() && SameUpperCased(text.substr(0, word.size()), word);
}

// The bytes of a leading label with its colon and the blanks after it, or 0.
std::size_t LabelLength(std::string_view text) {
    // Labels start with a letter or a Chinese character: most numbers have none.
    if (text.empty() || static_cast<unsigned char>(text[0]) < 'A')
        return 0;
    const auto label = std::find_if(kLabels.begin(), kLabels.end(), [&](std::string_view word) {
        return StartsWithWord(text, word);
    });
    if (label == kLabels.end())
        return 0;
    std::size_t length = label->size();
    for (const std::string_view colon : {std::string_view(":"), kFullWidthColon})
        if (text.substr(length).starts_with(colon)) {
            length += colon.size();
            break;
        }
    return length + LeadingBlanks(text.substr(length));
}

std::size_t ExtensionMarkLength(std::string_view text) {
    const auto mark =
        std::find_if(kExtensionMarks.begin(), kExtensionMarks.end(),
                     [&](std::string_view word) { return StartsWithWord(text, word); });
    return mark == kExtensionMarks.end() ? 0 : mark->size();
}

// Reads the characters after the label; `form` says how far it got.
class FormReader {
public:
    explicit FormReader(PhoneWrittenForm& form) : form_(form) {}

    // Takes the character at `at` of `text` and returns the bytes it used, or 0 where the
    // character cannot stand there.
    std::size_t Take(std::string_view text, std::size_t at) {
        if (text[at] >= '0' && text[at] <= '9') { // the common character, before the others
            AddDigit(text[at]);
            return 1;
        }
        const std::string_view character = text.substr(at, CharacterWidth(text, at));
        if (const char digit = DigitOf(character)) {
            AddDigit(digit);
            return character.size();
        }
        if (IsSeparator(CodeOf(character)))
            return character.size();
        if (form_.hasExtension)
            return 0;
        if ((character == "+" || character == kFullWidthPlus) && form_.count == 0 && !form_.plus) {
            form_.plus = true;
            return character.size();
        }
        if (character == "(" || character == kFullWidthOpen)
            return Open(character);
        if ((character == ")" || character == kFullWidthClose) && !open_.empty()) {
            open_ = {};
            return character.size();
        }
        if (form_.count == 0 || !open_.empty())
            return 0;
        const std::size_t mark = ExtensionMarkLength(text.substr(at));
        form_.hasExtension = mark > 0;
        return mark;
    }

    // The parenthesis left open at the end, or empty.
    std::string_view Unclosed() const { return open_; }

private:
    // One pair of parentheses, around the first group or the one after a country code.
    std::size_t Open(std::string_view character) {
        const std::string_view digits = form_.Digits();
        const bool atGroupStart =
            digits.empty() || (form_.plus && digits == "86") || digits == "0086";
        if (opened_ || !atGroupStart)
            return 0;
        opened_ = true;
        open_ = character;
        return character.size();
    }

    void AddDigit(char digit) {
        if (form_.hasExtension) {
            if (form_.extensionCount < PhoneWrittenForm::kExtensionKept)
                form_.extension[form_.extensionCount] = digit;
            ++form_.extensionCount;
            return;
        }
        if (form_.count < PhoneWrittenForm::kKept)
            form_.digits[form_.count] = digit;
        ++form_.count;
    }

    PhoneWrittenForm& form_;
    bool opened_ = false;
    std::string_view open_;
};

} // namespace

PhoneWrittenForm ReadPhoneWrittenForm(std::string_view text) {
    PhoneWrittenForm form;
    // Blanks at either end need no rule of their own: inside the number they are separators.
    text.remove_prefix(LeadingBlanks(text));
    text.remove_prefix(LabelLength(text));
    // Plain digits, the common start, in a tight loop of their own.
    std::size_t at = 0;
    for (; at < text.size() && at < PhoneWrittenForm::kKept && text[at] >= '0' && text[at] <= '9';
         ++at)
        form.digits[at] = text[at];
    form.count = at;
    FormReader reader(form);
    while (at < text.size()) {
        const std::size_t used = reader.Take(text, at);
        if (used == 0) {
            form.badCharacter = text.substr(at, CharacterWidth(text, at));
            return form;
        }
        at += used;
    }
    form.badCharacter = reader.Unclosed();
    return form;
}

} // namespace quenlo
