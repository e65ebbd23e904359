#pragma once

#include <string_view>

namespace quenlo {

// Where the result lines go: the window's result list, or a plain list of lines.
class LineSink {
public:
    virtual ~LineSink() = default;

    // Between BeginUpdate and EndUpdate the sink may hold back repainting. EndUpdate must not
    // raise an error.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Clear() = 0;
    // Adds one GBK line; the sink copies what it keeps.
    virtual void Add(std::string_view line) = 0;
};

// Holds one update of a sink open while it lives, so the update always ends.
class LineSinkUpdate {
public:
    explicit LineSinkUpdate(LineSink& sink) : sink_(sink) { sink_.BeginUpdate(); }
    ~LineSinkUpdate() { sink_.EndUpdate(); }
    LineSinkUpdate(const LineSinkUpdate&) = delete;
    LineSinkUpdate& operator=(const LineSinkUpdate&) = delete;

private:
    LineSink& sink_;
};

} // namespace quenlo
