#include "tools/TerminalText.h"

#include "platform/core/Gbk.h"

#include <QStringDecoder>

namespace quenlo {

std::string GbkToUtf8(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

bool Utf8ToGbk(std::string_view utf8, std::string& gbk) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return !decoder.hasError() && UnicodeToGbk(text, gbk);
}

} // namespace quenlo
