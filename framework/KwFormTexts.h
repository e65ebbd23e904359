#pragma once

#include "platform/system/Types.h"

// Hints of the skinned frame's caption controls, in GBK, converted once.
struct TKwFormTexts {
    AnsiString CaptionHint;
    AnsiString MinimizeHint;
    AnsiString CloseHint;
    AnsiString MaximizeHint;
    AnsiString RestoreHint;
};

const TKwFormTexts& KwFormTexts();
