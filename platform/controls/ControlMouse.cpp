#include "platform/controls/Control.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

// The control's mouse: Qt's mouse events on its widget, translated into the platform's
// MouseDown, MouseUp, MouseMove, Click and DblClick, and the default handlers that fire the events.

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState ToShiftState(const QMouseEvent& event, bool doubleClick) {
    TShiftState shift;
    const auto keys = event.modifiers();
    shift.setFlag(ssShift, keys.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, keys.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, keys.testFlag(Qt::ControlModifier));
    const auto buttons = event.buttons();
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    shift.setFlag(ssDouble, doubleClick);
    return shift;
}

} // namespace

void TControl::MouseEnter() {
    mouseInControl_ = true;
    MouseEntered();
}

void TControl::MouseLeave() {
    mouseInControl_ = false;
    MouseLeft();
}

void TControl::MouseEntered() {
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TControl::MouseLeft() {
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

bool TControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.data())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        pressed_ = mouse->button() == Qt::LeftButton;
        MouseDown(ToMouseButton(mouse->button()), ToShiftState(*mouse, false), at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        pressed_ = false; // the release after a double-click is no click
        if (mouse->button() == Qt::LeftButton)
            DblClick();
        MouseDown(ToMouseButton(mouse->button()), ToShiftState(*mouse, true), at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                           widget_->rect().contains(at) && ClicksOnRelease();
        pressed_ = false;
        QPointer<QObject> alive(this);
        if (click)
            Click();
        if (alive)
            MouseUp(ToMouseButton(mouse->button()), ToShiftState(*mouse, false), at.x(), at.y());
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        MouseMove(ToShiftState(*mouse, false), at.x(), at.y());
        break;
    }
    default:
        break;
    }
    return false;
}

bool TControl::PopupContextMenu(QPoint screenPos) {
    if (!PopupMenu)
        return false;
    PopupMenu->Popup(screenPos.x(), screenPos.y());
    return true;
}
