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

} // namespace quenlo
