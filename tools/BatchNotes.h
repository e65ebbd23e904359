#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace quenlo {

// The notes of a batch on standard error about lines it answered as invalid: the first few with
// their line numbers, then only a count, written by Finish, so that a file of such lines costs
// no more than any other and does not bury the terminal.
class BatchNotes {
public:
    static constexpr std::size_t kShown = 5;

    explicit BatchNotes(std::ostream& err) : err_(err) {}

    // "quenlo-find: line N: what"
    void Note(std::size_t line, std::string_view what);

    // "quenlo-find: N more lines written as invalid" when notes were held back.
    void Finish();

private:
    std::ostream& err_;
    std::size_t noted_ = 0;
};

} // namespace quenlo
