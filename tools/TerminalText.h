#pragma once

#include <string>
#include <string_view>

namespace quenlo {

// The command line speaks UTF-8; the engine speaks GBK. These convert at that edge.

std::string GbkToUtf8(std::string_view gbk);

// Returns false when `utf8` is not valid UTF-8 or holds a character that GBK cannot.
bool Utf8ToGbk(std::string_view utf8, std::string& gbk);

} // namespace quenlo
