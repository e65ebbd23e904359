#pragma once

#include <QString>

// What a one-line edit box keeps of text put into it by paste, drop or an input method: only the
// first line. Typing never makes a line break, so a break in the box came with the text just put
// in, and that text ends at the cursor:
//
//     "X" + "10\nabc" + "Y", cursor after "abc"   ->   "X10Y", cursor after "10"
struct TSingleLineInput {
    QString Text;
    int Cursor = 0;
};

TSingleLineInput KeepFirstLine(const QString& text, int cursor);
