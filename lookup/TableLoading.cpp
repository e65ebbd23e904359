#include "lookup/TableLoading.h"

#include "lookup/KeyedTextTable.h"
#include "lookup/MobileSegmentTable.h"
#include "platform/core/Resources.h"

namespace quenlo {

void LoadInfoTable(KeyedTextTable& table, std::string_view name) {
    table.LoadFromMemory(OpenInfoResource(name));
}

void LoadInfoTable(MobileSegmentTable& table, std::string_view name) {
    table.LoadFromMemory(OpenInfoResource(name));
}

} // namespace quenlo
