#include "platform/GbkText.h"

#include "platform/core/Gbk.h"

AnsiString ToGbkLossy(const QString& text) {
    AnsiString gbk;
    if (quenlo::UnicodeToGbk(text, gbk))
        return gbk;
    gbk.clear();
    for (const char32_t codePoint : text.toUcs4()) {
        AnsiString one;
        const bool known = quenlo::UnicodeToGbk(QString::fromUcs4(&codePoint, 1), one);
        gbk += known ? one : AnsiString("?");
    }
    return gbk;
}
