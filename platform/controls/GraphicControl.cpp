#include "platform/controls/GraphicControl.h"

#include "platform/controls/ControlWidget.h"

#include <QPainter>

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {
    auto* widget = new TControlWidget(this);
    widget->setFocusPolicy(Qt::NoFocus);
    SetWidget(widget);
    canvas_.Font()->Assign(*Font());
}

void TGraphicControl::PaintWidget(QPainter& painter) {
    canvas_.BeginPaint(&painter);
    Paint();
    canvas_.EndPaint();
}

void TGraphicControl::FontChanged() {
    canvas_.Font()->Assign(*Font());
    TControl::FontChanged();
}
