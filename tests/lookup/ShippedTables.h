#pragma once

#include "lookup/TableSet.h"
#include "platform/core/Resources.h"

namespace quenlo {

// The five tables built into the program, loaded once, in the order the window loads them.
struct ShippedTables {
    ShippedTables() {
        for (const TableSet::Table table :
             {TableSet::Table::Country, TableSet::Table::City, TableSet::Table::Mobile,
              TableSet::Table::PostCode, TableSet::Table::IDCard})
            Set.Load(table);
    }

    TableSet Set{OpenInfoResource};
    LookupTables Tables = Set.Tables();
    const KeyedTextTable& Country = *Tables.Country;
    const KeyedTextTable& City = *Tables.City;
    const KeyedTextTable& PostCode = *Tables.PostCode;
    const KeyedTextTable& IDCard = *Tables.IDCard;
    const MobileSegmentTable& Mobile = *Tables.Mobile;
};

inline const ShippedTables& Shipped() {
    static const ShippedTables tables;
    return tables;
}

} // namespace quenlo
