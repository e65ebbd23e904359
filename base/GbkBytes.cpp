#include "base/GbkBytes.h"

namespace quenlo {
namespace {

unsigned char UpperAscii(unsigned char c) {
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

// Walks `text` and hands every byte to `visit` as upper-casing leaves it.
template <class Visit> void ForEachUpperCasedByte(std::string_view text, Visit visit) {
    bool trail = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        visit(trail ? c : UpperAscii(c));
        trail = !trail && IsGbkLeadByte(c);
    }
}

} // namespace

std::string UpperCaseGbk(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    ForEachUpperCasedByte(text, [&](unsigned char c) { upper.push_back(static_cast<char>(c)); });
    return upper;
}

std::uint32_t HashUpperCased(std::string_view text) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    ForEachUpperCasedByte(text, [&](unsigned char c) { hash = (hash ^ c) * 16777619u; });
    return hash;
}

bool SameUpperCased(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    bool aTrail = false;
    bool bTrail = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if ((aTrail ? ca : UpperAscii(ca)) != (bTrail ? cb : UpperAscii(cb)))
            return false;
        aTrail = !aTrail && IsGbkLeadByte(ca);
        bTrail = !bTrail && IsGbkLeadByte(cb);
    }
    return true;
}

std::size_t FindAtCharBoundary(std::string_view value, std::string_view text) {
    std::size_t boundary = 0; // the first character boundary not before the candidate
    for (std::size_t at = value.find(text); at != std::string_view::npos;
         at = value.find(text, at + 1)) {
        while (boundary < at)
            boundary += IsGbkLeadByte(static_cast<unsigned char>(value[boundary])) ? 2 : 1;
        if (boundary == at)
            return at;
    }
    return std::string_view::npos;
}

} // namespace quenlo
