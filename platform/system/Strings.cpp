#include "platform/system/Strings.h"

#include "base/Exceptions.h"

const AnsiString& TStrings::Strings(int index) const {
    CheckIndex(index, Count() - 1);
    return lines_[std::size_t(index)];
}

void TStrings::SetLines(const TStringVector& lines) {
    lines_ = lines;
    Changed();
}

void TStrings::Add(std::string_view line) {
    lines_.emplace_back(line);
    Changed();
}

void TStrings::Clear() {
    if (lines_.empty())
        return;
    lines_.clear();
    Changed();
}

AnsiString TStrings::Text() const {
    AnsiString text;
    for (const AnsiString& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(std::string_view text) {
    BeginUpdate();
    lines_.clear();
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    Changed();
    EndUpdate();
}

void TStrings::BeginUpdate() {
    ++updateCount_;
}

void TStrings::EndUpdate() {
    if (updateCount_ == 0 || --updateCount_ > 0 || !changedInUpdate_)
        return;
    changedInUpdate_ = false;
    Changed();
}

void TStrings::Changed() {
    if (updateCount_ > 0) {
        changedInUpdate_ = true;
        return;
    }
    if (OnChange)
        OnChange();
}

void TStrings::CheckIndex(int index, int limit) const {
    if (index < 0 || index > limit)
        throw quenlo::EListError(index);
}
