#include "query/RecordWriter.h"

#include "lookup/LineList.h"
#include "query/Escapes.h"

namespace quenlo {

RecordWriter::RecordWriter(OutputFormat format, QueryKind kind, std::ostream& out,
                           TerminalCodec& codec)
    : format_(format), kind_(kind), out_(out), codec_(codec) {}

void RecordWriter::Write(std::string_view query, const Record& record) {
    line_.clear();
    fields_ = 0;
    AppendField("query", query);
    AppendField("status", StatusWord(record.Status));
    AppendField("key", codec_.ToUtf8(record.Key));
    const auto parts = PartNamesOf(kind_);
    for (std::size_t i = 0; i < parts.size(); ++i)
        AppendField(parts[i], codec_.ToUtf8(record.Parts[i]));
    AppendField("message", codec_.ToUtf8(record.Message));
    EndLine();
}

void RecordWriter::WriteHeader() {
    line_.clear();
    fields_ = 0;
    for (const std::string_view name : {"query", "status", "key"})
        AppendField(name, name);
    for (const std::string_view name : PartNamesOf(kind_))
        AppendField(name, name);
    AppendField("message", "message");
    EndLine();
}

void RecordWriter::EndLine() {
    line_ += format_ == OutputFormat::Json ? "}\n" : format_ == OutputFormat::Csv ? "\r\n" : "\n";
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void RecordWriter::AppendField(std::string_view name, std::string_view utf8) {
    const bool first = fields_++ == 0;
    if (format_ == OutputFormat::Json) {
        line_ += first ? '{' : ',';
        AppendJsonString(line_, name);
        line_ += ':';
        AppendJsonString(line_, utf8);
    } else if (format_ == OutputFormat::Csv) {
        if (!first)
            line_ += ',';
        AppendCsvField(line_, utf8);
    } else {
        if (!first)
            line_ += '\t';
        AppendTsvField(line_, utf8);
    }
}

void WriteListLines(const LineList& lines, std::ostream& out, TerminalCodec& codec) {
    std::string line;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        line.clear();
        AppendListText(line, codec.ToUtf8(lines.Line(i)));
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

} // namespace quenlo
