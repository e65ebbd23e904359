#include "platform/system/Mouse.h"

#include <QGuiApplication>
#include <QStyleHints>

int DragThreshold() {
    return QGuiApplication::styleHints()->startDragDistance();
}
