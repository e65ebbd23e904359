#include "tools/BatchLines.h"

#include <algorithm>

namespace quenlo {

bool BatchLines::Next() {
    line_.clear();
    length_ = 0;
    bool started = false;
    for (;;) {
        if (chunk_.empty())
            chunk_ = input_.Next();
        if (chunk_.empty())
            break;
        started = true;
        const std::size_t end = chunk_.find('\n');
        Keep(chunk_.substr(0, end));
        if (end != std::string_view::npos) {
            chunk_.remove_prefix(end + 1);
            break;
        }
        chunk_ = {};
    }
    if (started)
        EndLine();
    return started;
}

// Holds one byte beyond the limit, so that a line of exactly kMaxLineBytes ended by CR LF
// still fits once its CR is dropped.
void BatchLines::Keep(std::string_view part) {
    length_ += part.size();
    const std::size_t room = kMaxLineBytes + 1 - std::min(line_.size(), kMaxLineBytes + 1);
    line_.append(part.substr(0, room));
}

void BatchLines::EndLine() {
    if (length_ <= kMaxLineBytes + 1 && !line_.empty() && line_.back() == '\r') {
        line_.pop_back();
        --length_;
    }
    if (line_.size() > kMaxLineBytes)
        line_.resize(kMaxLineBytes);
}

} // namespace quenlo
