#pragma once

#include "base/LineSink.h"
#include "lookup/IdLookup.h"
#include "lookup/RegionLookup.h"

#include <string>

namespace quenlo {

// "1981-1999", or "2009-" while in use; empty for a first year of 0 (no run).
std::string YearSpan(std::int32_t first, std::int32_t last);

// "province prefecture county" of a run, the parts that are not empty, joined by spaces: its own
// name stands as the county, the prefecture or the province that its level makes it.
std::string PlaceOf(const DivisionRun& run);

// Replaces the lines of `sink` by the answer, shaped as the result list shows a query:
//
//   valid     "", " 匹配内容如下：", "", " 342401200103150023 2001-03-15 女 24岁 342401 安徽省
//             六安地区 六安市（1981-1999）", " 今属 341502 安徽省 六安市 金安区;...", " " + note
//             (the last two only where there is one)
//   invalid   "", " " + message
void ListIdAnswer(const IdAnswer& answer, LineSink& sink);

// As ListIdAnswer, one row per run: " 420600 湖北省 襄樊市（1981-2010） 后继：1984 420602 ...".
void ListRegionAnswer(const RegionAnswer& answer, LineSink& sink);

} // namespace quenlo
