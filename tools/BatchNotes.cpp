#include "tools/BatchNotes.h"

#include <string>

namespace quenlo {
namespace {

// One write each: standard error is unbuffered.
void WriteLine(std::ostream& err, const std::string& line) {
    err.write(line.data(), static_cast<std::streamsize>(line.size()));
}

} // namespace

void BatchNotes::Note(std::size_t line, std::string_view what) {
    if (noted_++ < kShown)
        WriteLine(err_,
                  "quenlo-find: line " + std::to_string(line) + ": " + std::string(what) + '\n');
}

void BatchNotes::Finish() {
    if (noted_ > kShown)
        WriteLine(err_, "quenlo-find: " + std::to_string(noted_ - kShown) +
                            " more lines written as invalid, not noted one by one\n");
    noted_ = 0;
}

} // namespace quenlo
