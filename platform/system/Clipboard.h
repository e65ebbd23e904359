#pragma once

#include "platform/system/Types.h"

// Puts text on the desktop's clipboard: GBK here, Unicode there.
void SetClipboardText(const AnsiString& text);
