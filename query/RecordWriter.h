#pragma once

#include "query/OutputFormat.h"
#include "query/QueryKind.h"
#include "query/Record.h"
#include "query/TerminalCodec.h"

#include <ostream>
#include <string>
#include <string_view>

namespace quenlo {

class LineList;

// Writes records as one line each, in UTF-8: the query as given, the status word, the key, the
// kind's parts (PartNamesOf) and the message.
//
//   tsv    10<TAB>found<TAB>010<TAB>北京市<TAB><TAB>
//   json   {"query":"10","status":"found","key":"010","province":"北京市","city":"","message":""}
//   csv    10,found,010,北京市,,<CR LF>
class RecordWriter {
public:
    RecordWriter(OutputFormat format, QueryKind kind, std::ostream& out, TerminalCodec& codec);

    void Write(std::string_view query, const Record& record);

    // The names of the fields as a record of their own (tsv and csv): query<TAB>status<TAB>key...
    void WriteHeader();

private:
    void AppendField(std::string_view name, std::string_view utf8);
    void EndLine();

    OutputFormat format_;
    QueryKind kind_;
    std::ostream& out_;
    TerminalCodec& codec_;
    std::string line_;
    std::size_t fields_ = 0; // in line_
};

// Writes the lines of the result list in UTF-8, one output line each (control characters
// escaped as AppendListText does).
void WriteListLines(const LineList& lines, std::ostream& out, TerminalCodec& codec);

} // namespace quenlo
