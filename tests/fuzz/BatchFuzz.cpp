// quenlo-find --batch on any input, in every mode and format. The first byte picks the mode
// (byte % the number of modes) and the format (then % 3: tsv, json, csv); the rest is the
// batch's standard input. A batch gives what its
// lines give when run one at a time, and the query of every tsv record is its line.
#include "platform/core/Resources.h"
#include "query/QueryRunner.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tools/BatchCommand.h"
#include "tools/BatchLines.h"
#include "tools/CommandLine.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quenlo::OutputFormat;
using quenlo::QueryKind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How many kinds there are: KindNames() lists them all.
std::size_t KindCount() {
    static const std::size_t count =
        static_cast<std::size_t>(std::ranges::count(quenlo::KindNames(), ',')) + 1;
    return count;
}

const quenlo::QueryRunner& RunnerOf(QueryKind kind) {
    static std::vector<std::unique_ptr<quenlo::QueryRunner>> runners(KindCount());
    auto& runner = runners[static_cast<std::size_t>(kind)];
    if (!runner)
        runner = std::make_unique<quenlo::QueryRunner>(kind, quenlo::OpenInfoResource,
                                                       quenlo::CivilDate{2025, 6, 15});
    return *runner;
}

struct Run {
    int status;
    std::string out;
};

Run RunBatch(const quenlo::CommandLine& command, std::string_view input) {
    std::istringstream in{std::string(input)};
    std::ostringstream out, err;
    const int status = quenlo::RunBatch(RunnerOf(command.Kind), command, in, out, err);
    return {status, out.str()};
}

std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        lines.push_back(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return lines;
}

void AppendUtf8(std::string& out, char32_t point) {
    const QString text = QString::fromUcs4(&point, 1);
    out += text.toStdString();
}

// The text of a tsv field: \\ \" \t \n \r \xHH \uHHHH undone.
std::string TsvText(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char kind = field[++i];
        const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : 0;
        if (digits == 0) {
            text += kind == 't' ? '\t' : kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind;
            continue;
        }
        AppendUtf8(text, std::stoul(std::string(field.substr(i + 1, digits)), nullptr, 16));
        i += digits;
    }
    return text;
}

bool IsUtf8(std::string_view text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// What the record of `line` echoes, where it can be told without the batch: the line without
// its CR and, for the first, the file's byte-order mark.
std::string EchoOf(std::string_view line, bool first) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (first && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    return std::string(line);
}

// Runs the batch whole and each line alone (after the file's byte-order mark, so that a mark
// that starts a later line stays the line's own), checks that the whole gives what the lines
// give and returns what each line gave.
std::vector<std::string> RunOneAtATime(const quenlo::CommandLine& command, std::string_view input,
                                       const std::vector<std::string_view>& lines) {
    const Run whole = RunBatch(command, input);
    std::string joined = RunBatch(command, "").out; // the header, if any
    quenlo::CommandLine alone = command;
    alone.Header = false;
    int status = 0;
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Run run = RunBatch(alone, (i > 0 ? std::string(kByteOrderMark) : "") +
                                            std::string(lines[i]) + '\n');
        FuzzCheck(!run.out.empty(), "a line without a record");
        joined += run.out;
        status = std::max(status, run.status);
        outputs.push_back(run.out);
    }
    FuzzCheck(whole.out == joined, "a batch gives what its lines give one at a time");
    FuzzCheck(whole.status == status, "a batch's status is its lines' worst");
    return outputs;
}

void CheckQueriesEchoLines(const std::vector<std::string_view>& lines,
                           const std::vector<std::string>& tsvOutputs) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string echo = EchoOf(lines[i], i == 0);
        if (!IsUtf8(echo) || echo.size() > quenlo::BatchLines::kMaxLineBytes)
            continue; // echoed with U+FFFD, or cut
        for (const std::string_view record : Lines(tsvOutputs[i]))
            FuzzCheck(TsvText(record.substr(0, record.find('\t'))) == echo,
                      "a record whose query is not its line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr std::array<OutputFormat, 3> kFormats{OutputFormat::Tsv, OutputFormat::Json,
                                                   OutputFormat::Csv};
    quenlo::CommandLine command;
    command.What = quenlo::CommandLine::Action::Batch;
    command.Kind = static_cast<QueryKind>(data[0] % KindCount());
    command.Format = kFormats[(data[0] / KindCount()) % kFormats.size()];
    command.Header = command.Format == OutputFormat::Csv;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // UTF-16 input is read as a whole; its lines are not the bytes between LFs.
    if (input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF")) {
        FuzzCheck(RunBatch(command, input).status <= 1, "a batch from memory that failed");
        return 0;
    }
    const std::vector<std::string_view> lines = Lines(input);
    RunOneAtATime(command, input, lines);
    command.Format = OutputFormat::Tsv;
    command.Header = false;
    CheckQueriesEchoLines(lines, RunOneAtATime(command, input, lines));
    return 0;
}
