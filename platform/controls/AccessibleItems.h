#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

// The lines of a control that lists them (a list box), as screen readers see them: one child
// each, by index.
class TAccessibleItems {
public:
    virtual int ItemCount() const = 0;
    virtual QString ItemText(int index) const = 0;
    // Where line `index` lies, in screen coordinates.
    virtual QRect ItemScreenRect(int index) const = 0;
    // The line at a point of the screen; an index outside 0 .. ItemCount() - 1 where none is.
    virtual int ItemAtScreen(QPoint point) const = 0;
    virtual QAccessible::State ItemState(int index) const = 0;

protected:
    ~TAccessibleItems() = default;
};
