#include "tools/OutputFormat.h"

#include <QString>

namespace quenlo {

std::optional<OutputFormat> FormatFromName(std::string_view name) {
    const QString lower =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    if (lower == u"list")
        return OutputFormat::List;
    if (lower == u"tsv")
        return OutputFormat::Tsv;
    if (lower == u"json")
        return OutputFormat::Json;
    return std::nullopt;
}

} // namespace quenlo
