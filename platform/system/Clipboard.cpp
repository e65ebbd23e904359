#include "platform/system/Clipboard.h"

#include "platform/core/Gbk.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(const AnsiString& text) {
    QGuiApplication::clipboard()->setText(quenlo::GbkToUnicode(text));
}
