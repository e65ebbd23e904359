#pragma once

#include "platform/system/Types.h"

// Hands a link (GBK text) to the desktop's URL opener. Only http, https and mailto links are
// passed on (no command line is built); others are refused. Returns whether it was handed on
// and taken.
bool ShellOpen(const AnsiString& url);
