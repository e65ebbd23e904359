#include "tools/FindTool.h"

#include "base/Exceptions.h"
#include "base/GbkCodec.h"
#include "lookup/LineList.h"
#include "lookup/PhoneTables.h"
#include "platform/core/Resources.h"
#include "query/LocalToday.h"
#include "query/QueryRunner.h"
#include "query/RecordWriter.h"
#include "query/TerminalCodec.h"
#include "tools/BatchCommand.h"
#include "tools/CommandLine.h"
#include "tools/HelpText.h"
#include "query/OverlayFile.h"
#include "query/OwnVersion.h"
#include "tools/StopSignal.h"
#include "tools/VersionInfoCommand.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <variant>

namespace quenlo {
namespace {

int RunQuery(const QueryRunner& runner, const CommandLine& line, std::ostream& out) {
    TerminalCodec codec;
    std::string gbk;
    const std::optional<std::string_view> text =
        codec.ToGbk(line.Text, gbk) == TerminalCodec::Conversion::Done
            ? std::optional<std::string_view>(gbk)
            : std::nullopt;
    if (line.Format == OutputFormat::List) {
        LineList lines;
        const bool listed = runner.Lines(text, lines);
        WriteListLines(lines, out, codec);
        return listed ? 0 : 1;
    }
    RecordWriter writer(line.Format, line.Kind, out, codec);
    if (line.Header)
        writer.WriteHeader();
    const bool listed =
        runner.Records(text, [&](const Record& record) { writer.Write(line.Text, record); });
    return listed ? 0 : 1;
}

// The overlay of the phone tables, or why it cannot be read. None where no file is given and
// the default one does not exist.
std::variant<PhoneOverlay, std::string> Overlay(const CommandLine& line) {
    const std::optional<std::string> path = OverlayFilePath(line.Overlay);
    return path ? ReadOverlayFile(*path) : PhoneOverlay();
}

int RunLookup(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    std::variant<PhoneOverlay, std::string> overlay;
    if (line.Kind == QueryKind::Phone)
        overlay = Overlay(line);
    if (const std::string* problem = std::get_if<std::string>(&overlay)) {
        err << "quenlo-find: " << *problem << '\n';
        return 2;
    }
    try {
        const QueryRunner runner(line.Kind, OpenInfoResource, line.On.value_or(LocalToday()),
                                 std::move(std::get<PhoneOverlay>(overlay)));
        if (line.What == CommandLine::Action::Batch)
            return RunBatch(runner, line, in, out, err);
        return RunQuery(runner, line, out);
    } catch (const Exception& e) {
        err << "quenlo-find: " << GbkToUtf8(e.Message()) << ".\n";
        return 2;
    }
}

// The program's version, then the data version of each table of the phone mode.
int RunVersion(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::variant<PhoneOverlay, std::string> overlay = Overlay(line);
    if (const std::string* problem = std::get_if<std::string>(&overlay)) {
        err << "quenlo-find: " << *problem << '\n';
        return 2;
    }
    const std::optional<std::string> version = OwnVersion();
    if (!version) {
        err << "quenlo-find: cannot read the program's own version information\n";
        return 2;
    }
    try {
        const PhoneTables tables(OpenInfoResource, std::move(std::get<PhoneOverlay>(overlay)));
        out << "quenlo-find " << *version << '\n';
        for (const std::string& table : tables.DataVersions())
            out << table << '\n';
    } catch (const Exception& e) {
        err << "quenlo-find: " << GbkToUtf8(e.Message()) << ".\n";
        return 2;
    }
    return 0;
}

int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const CommandLine line = ParseCommandLine(args);
    switch (line.What) {
    case CommandLine::Action::Help:
        out << HelpText();
        return 0;
    case CommandLine::Action::Version:
        return RunVersion(line, out, err);
    case CommandLine::Action::VersionInfo:
        return RunVersionInfoCommand({kVersionInfoOption, line.File}, out, err);
    case CommandLine::Action::Query:
    case CommandLine::Action::Batch:
        return RunLookup(line, in, out, err);
    case CommandLine::Action::UsageError:
        break;
    }
    err << "quenlo-find: " << line.Error << '\n' << kTryHelp;
    return 2;
}

// A reader that went away (a closed pipe) ends the run quietly, as it ends grep; any other
// failed write is a failure.
int WriteFailure(std::ostream& err) {
    if (errno == EPIPE)
        return StatusOfSignal(SIGPIPE);
    err << "quenlo-find: cannot write the output";
    if (errno != 0)
        err << ": " << std::strerror(errno);
    err << '\n';
    return 2;
}

} // namespace

int RunQuenloFind(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    errno = 0;
    int status = 2;
    std::string failure;
    try {
        status = RunCommand(args, in, out, err);
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Whatever ended the run, the records made so far go out first.
    out.flush();
    if (!out)
        return WriteFailure(err);
    if (!failure.empty()) {
        err << "quenlo-find: " << failure << '\n';
        return 2;
    }
    return StopSignal() != 0 ? StatusOfSignal(StopSignal()) : status;
}

} // namespace quenlo
