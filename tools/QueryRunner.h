#pragma once

#include "base/LineSink.h"
#include "lookup/CivilDate.h"
#include "lookup/DivisionHistory.h"
#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/PhoneTables.h"
#include "tools/QueryKind.h"
#include "tools/Record.h"

#include <string_view>

namespace quenlo {

// Runs queries of one kind on the tables built into the program. Text is GBK.
class QueryRunner {
public:
    // Loads the tables the kind reads, the phone kind's with `overlay` over them; a table that
    // cannot be loaded raises the platform's error. `today` is the day the id kind takes as
    // today (for the age and the latest birth date).
    QueryRunner(QueryKind kind, CivilDate today, PhoneOverlay overlay = {});
    QueryRunner(const QueryRunner&) = delete;
    QueryRunner& operator=(const QueryRunner&) = delete;

    // Hands the records of the query to `sink`: one per listed row, or one that says why there
    // is none. Returns whether a row was listed.
    bool Records(std::string_view text, const RecordSink& sink) const;

    // Replaces the lines of `sink` by what the result list would hold for the query. Returns
    // whether a row was listed without a message (a found key or a search that matched).
    bool Lines(std::string_view text, LineSink& sink) const;

    // The record and the lines for text that GBK cannot hold, which no query is run on.
    static Record UnsupportedText();
    static void ListUnsupportedText(LineSink& sink);

private:
    bool FindRecords(std::string_view text, const RecordSink& sink) const;
    bool PhoneRecords(std::string_view text, const RecordSink& sink) const;

    QueryKind kind_;
    CivilDate today_;
    KeyedTextTable country_, city_, postCode_, idCard_;
    MobileSegmentTable mobile_;
    PhoneTables phone_;
    DivisionHistory history_;
    LookupTables tables_;
};

} // namespace quenlo
