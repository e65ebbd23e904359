#pragma once

#include "tools/OutputFormat.h"
#include "tools/QueryKind.h"

#include <istream>
#include <ostream>

namespace quenlo {

class QueryRunner;

// quenlo-find --batch: runs every line of `in` (UTF-8, LF or CR LF; a byte-order mark before the
// first line is skipped) as a query of the runner's kind and writes its records to `out`, in
// order. A line that is not UTF-8 or holds a character that GBK cannot hold gives an invalid
// record and a note with its line number on `err`. Stops at the first failed write, leaving
// `out` failed. Returns 0 when every query listed a row, 1 when any did not, 2 when `in` could
// not be read.
int RunBatch(const QueryRunner& runner, QueryKind kind, OutputFormat format, std::istream& in,
             std::ostream& out, std::ostream& err);

} // namespace quenlo
