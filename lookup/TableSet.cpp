#include "lookup/TableSet.h"

namespace quenlo {
namespace {

template <typename TTable>
void FillAside(TTable& field, std::unique_ptr<TCustomMemoryStream> stream) {
    TTable table;
    table.LoadFromMemory(std::move(stream));
    field = std::move(table);
}

} // namespace

void TableSet::Load(Table table) {
    if (table == Table::Mobile)
        Load(Table::City);
    if (LoadedFlag(table))
        return;
    Fill(table);
    LoadedFlag(table) = true;
}

void TableSet::Fill(Table table) {
    switch (table) {
    case Table::Country:
        return FillAside(country_, open_("Country"));
    case Table::City:
        return FillAside(city_, open_("City"));
    case Table::Mobile:
        return FillAside(mobile_, open_("Mobile"));
    case Table::PostCode:
        return FillAside(postCode_, open_("PostCode"));
    case Table::IDCard:
        return FillAside(idCard_, open_("IDCard"));
    case Table::Phone:
        phone_ = PhoneTables(open_, std::move(phoneOverlay_));
        return;
    case Table::Divisions:
        divisions_ = DivisionHistory(open_("Divisions"));
        return;
    }
}

void TableSet::Clear() {
    country_ = {};
    city_ = {};
    postCode_ = {};
    idCard_ = {};
    mobile_ = {};
    phone_ = {};
    divisions_ = {};
    loaded_ = {};
}

} // namespace quenlo
