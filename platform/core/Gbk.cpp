#include "platform/core/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace quenlo {

QString GbkToUnicode(std::string_view gbk) {
    // Opening a converter costs more than most conversions, so one serves every call. Stateless:
    // a lead byte left at the end of one text never joins the start of the next.
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

namespace {

// One GBK encoder that serves every call, as the decoder does. The converter counts the
// characters it could not encode for as long as it lives, so each text starts from a cleared
// count and a reset converter.
class GbkEncoder : public QStringEncoder {
public:
    GbkEncoder() : QStringEncoder("GBK", Flag::Stateless) {}

    // The GBK bytes of `text`, or nothing when a character has no GBK form.
    std::optional<QByteArray> Encode(const QString& text) {
        // GBK holds no character beyond U+FFFF; such text (emoji) is refused without the
        // converter's slow way through its substitution.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
            return std::nullopt;
        resetState();
        state.invalidChars = 0;
        QByteArray bytes = encode(text);
        if (hasError())
            return std::nullopt;
        return bytes;
    }
};

} // namespace

bool UnicodeToGbk(const QString& text, std::string& gbk) {
    thread_local GbkEncoder encoder;
    const std::optional<QByteArray> bytes = encoder.Encode(text);
    if (!bytes)
        return false;
    gbk.assign(bytes->constData(), static_cast<size_t>(bytes->size()));
    return true;
}

std::string ToGbkLossy(const QString& text) {
    std::string gbk;
    if (UnicodeToGbk(text, gbk))
        return gbk;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        std::string character;
        gbk += UnicodeToGbk(text.mid(i, units), character) ? character : "?";
        i += units;
    }
    return gbk;
}

} // namespace quenlo
