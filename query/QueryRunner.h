#pragma once

#include "base/LineSink.h"
#include "lookup/CivilDate.h"
#include "lookup/TableSet.h"
#include "query/QueryKind.h"
#include "query/Record.h"

#include <optional>
#include <string_view>

namespace quenlo {

// Runs queries of one kind on the reference tables. Text is GBK; a query whose text GBK cannot
// hold comes as nothing, and gets the answer of UnsupportedTextState.
class QueryRunner {
public:
    // Loads the tables the kind reads through `open`, the phone kind's with `phoneOverlay` over
    // them; a table that cannot be loaded raises the platform's error. `today` is the day the id
    // kind takes as today (for the age and the latest birth date).
    QueryRunner(QueryKind kind, InfoOpener open, CivilDate today, PhoneOverlay phoneOverlay = {});
    QueryRunner(const QueryRunner&) = delete;
    QueryRunner& operator=(const QueryRunner&) = delete;

    // Hands the records of the query to `sink`: one per listed row, or one that says why there
    // is none. Returns whether a row was listed.
    bool Records(std::optional<std::string_view> text, const RecordSink& sink) const;

    // Replaces the lines of `sink` by what the result list would hold for the query. Returns
    // whether a row was listed without a message (a found key or a search that matched).
    bool Lines(std::optional<std::string_view> text, LineSink& sink) const;

private:
    FindState FindOf(std::optional<std::string_view> text) const;
    bool FindRecords(const FindState& state, const RecordSink& sink) const;
    bool PhoneRecords(std::string_view text, const RecordSink& sink) const;

    QueryKind kind_;
    CivilDate today_;
    TableSet tables_;
};

} // namespace quenlo
