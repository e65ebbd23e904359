#include "platform/system/Shell.h"

#include "platform/core/Gbk.h"
#include "platform/system/WindowSystem.h"

#include <QString>

bool ShellOpen(const AnsiString& url) {
    const QString text = quenlo::GbkToUnicode(url).trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QString scheme = text.left(colon).toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
        scheme != QLatin1String("mailto"))
        return false;
    return WindowSystem().OpenUrl(text);
}
