#include "platform/controls/ControlWidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

TControlWidget::TControlWidget(TWidgetClient* control) : control_(control) {
    setMouseTracking(true);
}

void TControlWidget::paintEvent(QPaintEvent*) {
    if (!control_)
        return;
    QPainter painter(this);
    control_->PaintWidget(painter);
}

void TControlWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void TControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void TControlWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void TControlWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!control_ || !control_->PopupContextMenu(event->globalPos()))
        event->ignore();
}
