#include "platform/stdctrls/SingleLineInput.h"

#include <algorithm>

TSingleLineInput KeepFirstLine(const QString& text, int cursor) {
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    const int cut = int(std::find_if(text.begin(), text.end(), isBreak) - text.begin());
    if (cut == int(text.size()))
        return {text, cursor};
    // The inserted text runs to the cursor; a break after it (not made by an insertion) ends
    // the line all the same.
    const int end = cursor > cut ? cursor : int(text.size());
    return {text.left(cut) + text.mid(end), cut};
}
