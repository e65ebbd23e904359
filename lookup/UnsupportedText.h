#pragma once

// The message line of a query whose text holds characters that GBK cannot hold, which is not
// run: no table can contain them. 输入内容含有无法查询的字符 ("the input holds characters that
// cannot be looked up"), GBK.
namespace quenlo {

inline constexpr char kUnsupportedTextMessage[] =
    "\xCA\xE4\xC8\xEB\xC4\xDA\xC8\xDD\xBA\xAC\xD3\xD0\xCE\xDE\xB7\xA8\xB2\xE9\xD1\xAF\xB5\xC4\xD7"
    "\xD6\xB7\xFB";

} // namespace quenlo
