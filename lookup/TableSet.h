#pragma once

#include "lookup/DivisionHistory.h"
#include "lookup/FindCommand.h"
#include "lookup/InfoOpener.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/PhoneOverlay.h"
#include "lookup/PhoneTables.h"

#include <array>
#include <utility>

namespace quenlo {

// The reference tables of the program, each loaded when asked for from the resource of its
// name, through an opener passed in from above. A table not loaded is empty.
class TableSet {
public:
    enum class Table { Country, City, Mobile, PostCode, IDCard, Phone, Divisions };

    // The phone tables are read with `phoneOverlay` over them, handed over when they load.
    explicit TableSet(InfoOpener open, PhoneOverlay phoneOverlay = {})
        : open_(std::move(open)), phoneOverlay_(std::move(phoneOverlay)) {}
    TableSet(const TableSet&) = delete;
    TableSet& operator=(const TableSet&) = delete;

    // Loads `table`, after the tables its lookups read too (Mobile reads City), unless
    // loaded already. Each is filled aside and kept only when whole: a load that fails raises
    // the error and leaves that table empty.
    void Load(Table table);
    // Empties every table.
    void Clear();

    // The tables the Find command reads.
    LookupTables Tables() const { return {&country_, &city_, &postCode_, &idCard_, &mobile_}; }
    const KeyedTextTable& City() const { return city_; }
    const PhoneTables& Phone() const { return phone_; }
    const DivisionHistory& Divisions() const { return divisions_; }

private:
    static constexpr std::size_t kTableCount = 7;

    bool& LoadedFlag(Table table) { return loaded_[static_cast<std::size_t>(table)]; }
    void Fill(Table table);

    InfoOpener open_;
    PhoneOverlay phoneOverlay_;
    KeyedTextTable country_, city_, postCode_, idCard_;
    MobileSegmentTable mobile_;
    PhoneTables phone_;
    DivisionHistory divisions_;
    std::array<bool, kTableCount> loaded_{};
};

} // namespace quenlo
