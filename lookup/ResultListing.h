#pragma once

#include "base/LineSink.h"
#include "lookup/FindState.h"

namespace quenlo {

// Replaces the lines of `sink` by the outcome in `state`, inside one update of the sink:
//
//   ""
//   heading      " 匹配内容如下：", " 查找“T”，匹配内容如下：", " 全部内容如下：",
//                " M，全部内容如下：", or " M" alone when there is no table
//   ""           only with a table, followed by one line per row: " " prefix key " " value
//
// A found key lists its row and the adjacent rows of the same name; otherwise every row whose
// value contains SearchText (at a character boundary), or every row when it is empty. The
// heading is built in state.Message.
void ListResults(FindState& state, LineSink& sink);

} // namespace quenlo
