#pragma once

#include "lookup/LineSink.h"
#include "platform/Strings.h"

// The result lines of the engine going into a list of the window (a list box's Items): one
// update of the lines is one repaint of the list.
class TStringsLineSink : public quenlo::LineSink {
public:
    explicit TStringsLineSink(TStrings& lines) : Lines(lines) {}

    void BeginUpdate() override { Lines.BeginUpdate(); }
    void EndUpdate() override { Lines.EndUpdate(); }
    void Clear() override { Lines.Clear(); }
    void Add(std::string_view line) override { Lines.Add(line); }

private:
    TStrings& Lines;
};
