#include "tools/BatchCommand.h"

#include "tools/QueryRunner.h"
#include "tools/RecordWriter.h"
#include "tools/TerminalText.h"

#include <string>

namespace quenlo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

int RunBatch(const QueryRunner& runner, QueryKind kind, OutputFormat format, std::istream& in,
             std::ostream& out, std::ostream& err) {
    TerminalCodec codec;
    RecordWriter writer(format, kind, out, codec);
    std::string line, gbk;
    bool everyListed = true;
    for (std::size_t number = 1; out && std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (codec.ToGbk(line, gbk)) {
            everyListed &=
                runner.Records(gbk, [&](const Record& record) { writer.Write(line, record); });
        } else {
            err << "quenlo-find: line " << number
                << ": not UTF-8 text that GBK can hold; written as invalid\n";
            writer.Write(codec.ValidUtf8(line), QueryRunner::UnsupportedText());
            everyListed = false;
        }
    }
    if (in.bad()) {
        err << "quenlo-find: cannot read standard input\n";
        return 2;
    }
    return everyListed ? 0 : 1;
}

} // namespace quenlo
