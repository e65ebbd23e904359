#pragma once

#include <QObject>

class QEvent;

// Ends the process as soon as the first paint of a top-level window has reached the screen, so a
// whole-process timing measures start-up up to the first picture and nothing after it.
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Seen = false;
};
