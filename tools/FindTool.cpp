#include "tools/FindTool.h"

#include "base/Exceptions.h"
#include "lookup/LineList.h"
#include "tools/BatchCommand.h"
#include "tools/CommandLine.h"
#include "tools/HelpText.h"
#include "tools/OwnVersion.h"
#include "tools/QueryRunner.h"
#include "tools/RecordWriter.h"
#include "tools/TerminalText.h"
#include "tools/VersionInfoCommand.h"

#include <cerrno>
#include <cstring>

namespace quenlo {
namespace {

int RunQuery(const QueryRunner& runner, const CommandLine& line, std::ostream& out) {
    TerminalCodec codec;
    std::string gbk;
    const bool supported = codec.ToGbk(line.Text, gbk);
    if (line.Format == OutputFormat::List) {
        LineList lines;
        bool listed = false;
        if (supported)
            listed = runner.Lines(gbk, lines);
        else
            QueryRunner::ListUnsupportedText(lines);
        WriteListLines(lines, out, codec);
        return listed ? 0 : 1;
    }
    RecordWriter writer(line.Format, line.Kind, out, codec);
    if (!supported) {
        writer.Write(line.Text, QueryRunner::UnsupportedText());
        return 1;
    }
    const bool listed =
        runner.Records(gbk, [&](const Record& record) { writer.Write(line.Text, record); });
    return listed ? 0 : 1;
}

int RunLookup(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        const QueryRunner runner(line.Kind);
        if (line.What == CommandLine::Action::Batch)
            return RunBatch(runner, line.Kind, line.Format, in, out, err);
        return RunQuery(runner, line, out);
    } catch (const Exception& e) {
        err << "quenlo-find: " << GbkToUtf8(e.Message()) << ".\n";
        return 2;
    }
}

int RunVersion(std::ostream& out, std::ostream& err) {
    const std::optional<std::string> version = OwnVersion();
    if (!version) {
        err << "quenlo-find: cannot read the program's own version information\n";
        return 2;
    }
    out << "quenlo-find " << *version << '\n';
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
        return RunVersion(out, err);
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

} // namespace

int RunQuenloFind(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    errno = 0;
    const int status = RunCommand(args, in, out, err);
    out.flush();
    if (out)
        return status;
    err << "quenlo-find: cannot write the output";
    if (errno != 0)
        err << ": " << std::strerror(errno);
    err << '\n';
    return 2;
}

} // namespace quenlo
