#include "platform/system/Shell.h"

#include "base/GbkBytes.h"
#include "platform/core/Gbk.h"
#include "platform/system/WindowSystem.h"

#include <QString>

#include <string>

namespace {

// Web pages and mail only; a scheme's letter case does not matter.
bool IsOpenedScheme(const std::string& scheme) {
    return quenlo::SameUpperCased(scheme, "http") || quenlo::SameUpperCased(scheme, "https") ||
           quenlo::SameUpperCased(scheme, "mailto");
}

} // namespace

bool ShellOpen(const AnsiString& url) {
    const QString text = quenlo::GbkToUnicode(url).trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0 || !IsOpenedScheme(text.left(colon).toStdString()))
        return false;
    return WindowSystem().OpenUrl(text);
}
