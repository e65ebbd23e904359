#pragma once

#include "base/LineSink.h"
#include "platform/system/Types.h"

#include <QObject>

#include <functional>
#include <string_view>

// A list of lines (GBK). Changes between BeginUpdate and EndUpdate make one change notification,
// at the outermost EndUpdate. The lookup engine writes its result lines straight into it.
class TStrings : public QObject, public quenlo::LineSink {
    Q_OBJECT
    // All lines at once (descriptions: Items.Strings = ('a' 'b')).
    Q_PROPERTY(TStringVector Strings READ Lines WRITE SetLines)
    // All lines joined by line breaks.
    Q_PROPERTY(AnsiString Text READ Text WRITE SetText)

public:
    int Count() const { return int(lines_.size()); }
    // The line at `index`; raises EListError outside 0 .. Count() - 1.
    const AnsiString& Strings(int index) const;
    const AnsiString& operator[](int index) const { return Strings(index); }
    const TStringVector& Lines() const { return lines_; }
    void SetLines(const TStringVector& lines);

    void Add(std::string_view line) override;
    void Clear() override;

    AnsiString Text() const;
    void SetText(std::string_view text);

    void BeginUpdate() override;
    void EndUpdate() override;
    int UpdateCount() const { return updateCount_; }

    // Called after a change, or once at the end of an update.
    std::function<void()> OnChange;

private:
    void Changed();
    void CheckIndex(int index, int limit) const;

    TStringVector lines_;
    int updateCount_ = 0;
    bool changedInUpdate_ = false;
};
