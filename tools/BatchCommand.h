#pragma once

#include <istream>
#include <ostream>

namespace quenlo {

class QueryRunner;
struct CommandLine;

// quenlo-find --batch: runs every line of `in` (UTF-8, or UTF-16 after its byte-order mark; LF
// or CR LF) as a query of the command's kind and writes its records to `out`, in order; every
// line gives at least one record, whose query is the line as it was (a byte-order mark before
// the first line is the file's, not the line's). A byte-order mark at the start of a line is
// not looked up. These lines give one invalid record, the others noted on `err` by BatchNotes:
// - a blank line (nothing but spaces and control characters);
// - a line that is not UTF-8 or holds a character that GBK cannot hold (noted);
// - a line longer than BatchLines::kMaxLineBytes, echoed cut to its start and "…" (noted).
// `out` is flushed whenever the batch waits for input. Stops at the first failed write, leaving
// `out` failed, and before the next line once a stop signal came (StopSignal). Returns 0 when
// every query listed a row, 1 when any did not, 2 when `in` could not be read (the cause on
// `err`).
int RunBatch(const QueryRunner& runner, const CommandLine& command, std::istream& in,
             std::ostream& out, std::ostream& err);

} // namespace quenlo
