#include "platform/core/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quenlo {

QString GbkToUnicode(std::string_view gbk) {
    // Opening a converter costs more than most conversions, so one serves every call. Stateless:
    // a lead byte left at the end of one text never joins the start of the next.
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

bool UnicodeToGbk(const QString& text, std::string& gbk) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return false;
    gbk.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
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
