#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quenlo {

// Text of the engine is GBK (code page 936) bytes; the user interface works in Unicode.
// These are the only two crossings between the two.

QString GbkToUnicode(std::string_view gbk);

// Converts to GBK. Returns false, leaving `gbk` untouched, when a character has no GBK form.
bool UnicodeToGbk(const QString& text, std::string& gbk);

// GBK of `text`, each character without a GBK form replaced by "?".
std::string ToGbkLossy(const QString& text);

} // namespace quenlo
