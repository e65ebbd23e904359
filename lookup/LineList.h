#pragma once

#include "lookup/LineSink.h"

#include <string>
#include <vector>

namespace quenlo {

// A line sink that keeps the lines in a list.
class LineList : public LineSink {
public:
    void BeginUpdate() override { ++updateDepth_; }
    void EndUpdate() override { --updateDepth_; }
    void Clear() override { lines_.clear(); }
    void Add(std::string_view line) override { lines_.emplace_back(line); }

    const std::vector<std::string>& Lines() const { return lines_; }
    int UpdateDepth() const { return updateDepth_; }

private:
    std::vector<std::string> lines_;
    int updateDepth_ = 0;
};

} // namespace quenlo
