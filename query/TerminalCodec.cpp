#include "query/TerminalCodec.h"

#include "base/GbkCodec.h"

#include <algorithm>

namespace quenlo {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TerminalCodec::Conversion TerminalCodec::ToGbk(std::string_view utf8, std::string& gbk) {
    if (IsAscii(utf8)) {
        gbk.assign(utf8);
        return Conversion::Done;
    }
    // GBK has no no-break space; spreadsheets and web pages put it where a space is meant.
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    if (utf8.find(kNoBreakSpace) == std::string_view::npos)
        return Utf8ToGbk(utf8, gbk);
    std::string spaced(utf8);
    for (std::size_t at = 0; (at = spaced.find(kNoBreakSpace, at)) != std::string::npos;)
        spaced.replace(at, kNoBreakSpace.size(), " ");
    return Utf8ToGbk(spaced, gbk);
}

std::string_view TerminalCodec::ToUtf8(std::string_view gbk) {
    if (IsAscii(gbk))
        return gbk;
    Recent* recent = RecentSlot(gbk);
    if (recent && recent->data == gbk.data() && recent->kept->first == gbk)
        return recent->kept->second;
    auto kept = utf8OfGbk_.find(gbk);
    if (kept == utf8OfGbk_.end())
        kept = utf8OfGbk_.emplace(std::string(gbk), GbkToUtf8(gbk)).first;
    if (recent)
        *recent = {gbk.data(), &*kept};
    return kept->second;
}

TerminalCodec::Recent* TerminalCodec::RecentSlot(std::string_view gbk) {
    if (recent_.empty()) {
        if (++conversions_ < kRecentAfter)
            return nullptr;
        recent_.resize(std::size_t{1} << kRecentBits);
    }
    // Fibonacci hashing of the address: its top bits pick the slot.
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(gbk.data());
    return &recent_[(address * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits)];
}

} // namespace quenlo
