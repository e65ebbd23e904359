#pragma once

#include <string_view>

namespace quenlo {

class KeyedTextTable;
class MobileSegmentTable;

// Loads `table` from the "Info" resource `name` of the program. A missing resource raises
// EResNotFound and leaves the table as it was; a short Mobile resource raises EReadError after
// filling what it held. The resource stream is freed in every case.
void LoadInfoTable(KeyedTextTable& table, std::string_view name);
void LoadInfoTable(MobileSegmentTable& table, std::string_view name);

} // namespace quenlo
