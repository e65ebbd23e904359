#include "FirstPaintExit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event) {
    if (!Seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        Seen = true;
        // Leave only once the painted picture has been flushed, which the event loop does
        // before it runs a zero-time timer.
        QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
}
