#pragma once

#include "app/Main.h"
#include "tests/doubles/WindowSystemRecorder.h"

#include <QString>
#include <QStringList>
#include <ostream>

class TControl;
class TRadioButton;

// The query window as the program makes it (title "Quenlo", then the window's two-phase
// creation), shown on the offscreen platform and driven through real input events. The window
// system is a recorder, so error boxes are caught and the pointer position is ours to set.
// The window is freed, with its destruction event, when this goes.
class QueryWindow {
public:
    QueryWindow();
    ~QueryWindow();
    QueryWindow(const QueryWindow&) = delete;
    QueryWindow& operator=(const QueryWindow&) = delete;

    TfrmMain& Form() const { return *form_; }
    TWindowSystemRecorder& System() { return system_; }

    // The lines of the result list, decoded.
    QStringList Lines() const;

    void Click(TControl& control);
    // Clicks the edit box and replaces its text by typing: ASCII through key presses, anything
    // else committed the way an input method does it.
    void TypeIntoEditBox(const QString& text);
    // Presses Enter in whatever has the keyboard focus.
    void PressEnter();
    // Points at the middle of `control` and lets the application go idle.
    void PointAt(TControl& control);

    // Selects `mode`, types `text` and presses Enter; returns the list's lines.
    QStringList Query(TRadioButton& mode, const QString& text);

private:
    TWindowSystemRecorder system_;
    TWindowSystemOverride override_{system_};
    TfrmMain* form_ = nullptr;
};

// The 18 lines of usage text that the list shows until the first Find. Its figures are counted
// here from the shipped tables (codes of each text table, mobile segments with an area code), so
// a table that changes without the text fails the tests that compare with it.
QStringList UsageText();

// Readable test messages for Qt text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
