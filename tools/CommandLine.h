#pragma once

#include "lookup/CivilDate.h"
#include "query/OutputFormat.h"
#include "query/QueryKind.h"

#include <optional>
#include <string>
#include <vector>

namespace quenlo {

// What the arguments of quenlo-find ask for.
struct CommandLine {
    enum class Action { Help, Version, VersionInfo, Query, Batch, UsageError };

    Action What = Action::UsageError;
    OutputFormat Format = OutputFormat::List; // Query and Batch
    QueryKind Kind = QueryKind::None;         // Query and Batch
    bool Header = false;                      // Query and Batch: a header row first (csv always)
    std::string Text;                         // Query: the words after MODE joined by spaces
    std::optional<CivilDate> On;              // Query and Batch: --on, the day taken as today
    std::string File;                         // VersionInfo
    std::string Overlay;                      // Query, Batch and Version: --overlay=FILE, or empty
    std::string Error;                        // UsageError: what is wrong, one line
};

// Reads the arguments after the program name (UTF-8) the way QCommandLineParser does: options
// may come before MODE, "--" ends them, and every word after MODE is text even when it starts
// with "-". Without --format a query writes list and a batch tsv. --header is for tsv and csv.
// --on takes YYYY-MM-DD.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

} // namespace quenlo
