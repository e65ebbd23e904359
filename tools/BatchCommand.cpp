#include "tools/BatchCommand.h"

#include "base/GbkCodec.h"
#include "lookup/FindCommand.h"
#include "query/QueryRunner.h"
#include "query/RecordWriter.h"
#include "query/TerminalCodec.h"
#include "tools/BatchLines.h"
#include "tools/BatchNotes.h"
#include "tools/CommandLine.h"
#include "tools/StopSignal.h"

#include <string>
#include <system_error>

namespace quenlo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
// How much of a cut line its record echoes.
constexpr std::size_t kCutEchoBytes = 64;

// 输入内容为空 ("the input is empty"), GBK.
constexpr char kBlankLineMessage[] = "\xCA\xE4\xC8\xEB\xC4\xDA\xC8\xDD\xCE\xAA\xBF\xD5";
// 输入行长于65536字节 ("the input line is longer than 65536 bytes"), GBK.
constexpr char kLongLineMessage[] = "\xCA\xE4\xC8\xEB\xD0\xD0\xB3\xA4\xD3\xDA"
                                    "65536"
                                    "\xD7\xD6\xBD\xDA";
static_assert(BatchLines::kMaxLineBytes == 65536, "kLongLineMessage names the limit");

constexpr std::string_view kUnsupportedNote =
    "not UTF-8 text that GBK can hold; written as invalid";

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The start of a line too long to echo whole, ended at a character and followed by "…".
std::string CutEcho(std::string_view line) {
    std::size_t end = std::min(line.size(), kCutEchoBytes);
    while (end > 0 && end < line.size() && IsUtf8Continuation(line[end]))
        --end;
    return ValidUtf8(line.substr(0, end)) + std::string(kEllipsis);
}

std::string_view WithoutByteOrderMark(std::string_view line) {
    if (line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    return line;
}

class Batch {
public:
    Batch(const QueryRunner& runner, const CommandLine& command, std::ostream& out,
          std::ostream& err)
        : runner_(runner), writer_(command.Format, command.Kind, out, codec_), notes_(err) {
        if (command.Header)
            writer_.WriteHeader();
    }

    // Answers line `number`; returns whether it listed a row.
    bool Answer(std::size_t number, const BatchLines& lines) {
        std::string_view line = lines.Text();
        if (number == 1)
            line = WithoutByteOrderMark(line);
        if (lines.Cut()) {
            notes_.Note(number, "longer than 65536 bytes; written as invalid, its query cut");
            return Refuse(CutEcho(line), kLongLineMessage);
        }
        switch (codec_.ToGbk(WithoutByteOrderMark(line), gbk_)) {
        case TerminalCodec::Conversion::Done:
            break;
        case TerminalCodec::Conversion::NotUtf8:
            notes_.Note(number, kUnsupportedNote);
            return Run(std::nullopt, ValidUtf8(line));
        case TerminalCodec::Conversion::NotInGbk:
            notes_.Note(number, kUnsupportedNote);
            return Run(std::nullopt, line);
        }
        if (TrimControlsAndSpaces(gbk_).empty())
            return Refuse(line, kBlankLineMessage);
        return Run(gbk_, line);
    }

    BatchNotes& Notes() { return notes_; }

private:
    // Runs the query `text` (nothing for text GBK cannot hold), each record echoing `echo`.
    bool Run(std::optional<std::string_view> text, std::string_view echo) {
        return runner_.Records(text, [&](const Record& record) { writer_.Write(echo, record); });
    }

    bool Refuse(std::string_view echo, std::string_view message) {
        writer_.Write(echo, {RecordStatus::Invalid, {}, {}, message});
        return false;
    }

    const QueryRunner& runner_;
    TerminalCodec codec_;
    RecordWriter writer_;
    BatchNotes notes_;
    std::string gbk_;
};

} // namespace

int RunBatch(const QueryRunner& runner, const CommandLine& command, std::istream& in,
             std::ostream& out, std::ostream& err) {
    Batch batch(runner, command, out, err);
    BatchInput input(*in.rdbuf(), [&out] { out.flush(); });
    BatchLines lines(input);
    bool everyListed = true;
    try {
        for (std::size_t number = 1; out && StopSignal() == 0 && lines.Next(); ++number)
            everyListed &= batch.Answer(number, lines);
    } catch (const std::system_error& e) {
        batch.Notes().Finish();
        err << "quenlo-find: cannot read standard input: " << e.code().message() << '\n';
        return 2;
    }
    batch.Notes().Finish();
    return everyListed ? 0 : 1;
}

} // namespace quenlo
