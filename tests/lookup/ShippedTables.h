#pragma once

#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/TableLoading.h"

namespace quenlo {

// The five tables built into the program, loaded once, in the order the window loads them.
struct ShippedTables {
    ShippedTables() {
        LoadInfoTable(Country, "Country");
        LoadInfoTable(City, "City");
        LoadInfoTable(Mobile, "Mobile");
        LoadInfoTable(PostCode, "PostCode");
        LoadInfoTable(IDCard, "IDCard");
    }

    KeyedTextTable Country, City, PostCode, IDCard;
    MobileSegmentTable Mobile;
    LookupTables Tables{&Country, &City, &PostCode, &IDCard, &Mobile};
};

inline const ShippedTables& Shipped() {
    static const ShippedTables tables;
    return tables;
}

} // namespace quenlo
