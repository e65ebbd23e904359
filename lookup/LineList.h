#pragma once

#include "base/LineSink.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// A line sink that keeps the lines, one after another in one block of text.
class LineList : public LineSink {
public:
    void BeginUpdate() override { ++updateDepth_; }
    void EndUpdate() override { --updateDepth_; }
    void Clear() override {
        text_.clear();
        ends_.clear();
    }
    void Add(std::string_view line) override {
        text_ += line;
        ends_.push_back(text_.size());
    }

    std::size_t Count() const { return ends_.size(); }
    std::string_view Line(std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(start, ends_[i] - start);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < Count(); ++i)
            lines.emplace_back(Line(i));
        return lines;
    }
    int UpdateDepth() const { return updateDepth_; }

private:
    std::string text_;
    std::vector<std::size_t> ends_;
    int updateDepth_ = 0;
};

} // namespace quenlo
