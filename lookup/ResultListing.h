#pragma once

#include "base/LineSink.h"
#include "lookup/FindState.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quenlo {

// Replaces the lines of `sink` by the outcome in `state`, inside one update of the sink:
//
//   ""
//   heading      " 匹配内容如下：", " 查找“T”，匹配内容如下：", " 全部内容如下：",
//                " M，全部内容如下：", or " M" alone when there is no table
//   ""           only with a table, followed by one line per row: " " prefix key " " value
//
// A found key lists its row and the adjacent rows of the same name; otherwise every row whose
// value contains SearchText (at a character boundary), or every row when it is empty. Returns
// the number of rows listed.
std::size_t ListResults(const FindState& state, LineSink& sink);

// The rows that ListResults lists for `state`, in order, as visit(key, value): the key as the
// row shows it, without the prefix. Nothing for a state without a table.
void ForEachListedRow(const FindState& state,
                      const std::function<void(std::string_view, std::string_view)>& visit);

// Replaces the lines of `sink` by the heading of a found key and one row:
// "", " 匹配内容如下：", "", " " + row.
void ListMatch(LineSink& sink, std::string_view row);
// The same with several rows, " " + row each.
void ListMatches(LineSink& sink, std::span<const std::string> rows);

// Replaces the lines of `sink` by a message alone: "", " " + message.
void ListMessage(LineSink& sink, std::string_view message);

} // namespace quenlo
