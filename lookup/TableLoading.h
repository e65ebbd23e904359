#pragma once

#include <string_view>

namespace quenlo {

class KeyedTextTable;
class MobileSegmentTable;

// Loads `table` from the "Info" resource `name` of the program; the table keeps the resource
// stream and reads its bytes where they lie. A missing resource raises EResNotFound and leaves
// the table as it was; a short Mobile resource raises EReadError after filling what it held.
void LoadInfoTable(KeyedTextTable& table, std::string_view name);
void LoadInfoTable(MobileSegmentTable& table, std::string_view name);

} // namespace quenlo
