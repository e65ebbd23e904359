#pragma once

#include "platform/core/Gbk.h"

#include <string>
#include <vector>

namespace quenlo::test {

// Tests write their text in UTF-8; the engine works in GBK.
inline std::string G(const char* utf8) {
    std::string gbk;
    UnicodeToGbk(QString::fromUtf8(utf8), gbk);
    return gbk;
}

inline std::string U(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

inline std::vector<std::string> U(const std::vector<std::string>& gbkLines) {
    std::vector<std::string> lines;
    for (const std::string& line : gbkLines)
        lines.push_back(U(line));
    return lines;
}

} // namespace quenlo::test
