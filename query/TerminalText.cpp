#include "query/TerminalText.h"

#include "platform/core/Gbk.h"

#include <algorithm>

namespace quenlo {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArrayView BytesOf(std::string_view text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string GbkToUtf8(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

TerminalCodec::TerminalCodec()
    : utf8Decoder_(QStringDecoder::Utf8,
                   QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom) {}

TerminalCodec::Conversion TerminalCodec::ToGbk(std::string_view utf8, std::string& gbk) {
    if (IsAscii(utf8)) {
        gbk.assign(utf8);
        return Conversion::Done;
    }
    utf8Decoder_.resetState();
    QString text = utf8Decoder_(BytesOf(utf8));
    if (utf8Decoder_.hasError())
        return Conversion::NotUtf8;
    // GBK has no no-break space; spreadsheets and web pages put it where a space is meant.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return UnicodeToGbk(text, gbk) ? Conversion::Done : Conversion::NotInGbk;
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

std::string TerminalCodec::ValidUtf8(std::string_view bytes) {
    utf8Decoder_.resetState();
    return QString(utf8Decoder_(BytesOf(bytes))).toStdString();
}

} // namespace quenlo
