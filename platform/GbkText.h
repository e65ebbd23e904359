#pragma once

#include "platform/Types.h"

#include <QString>

// GBK of `text`, each character without a GBK form replaced by "?".
AnsiString ToGbkLossy(const QString& text);
