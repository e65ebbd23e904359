#include "platform/core/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quenlo {

QString GbkToUnicode(std::string_view gbk) {
    QStringDecoder decoder("GBK");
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

} // namespace quenlo
