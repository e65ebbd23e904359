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

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
    auto* widget = new TControlWidget(this);
    widget->setFocusPolicy(Qt::NoFocus);
    SetWidget(widget);
    canvas_.Font()->Assign(*Font());
}

TCustomControl::TCustomControl(TComponent* AOwner, TOwnWidget) : TWinControl(AOwner) {
    canvas_.Font()->Assign(*Font());
}

void TCustomControl::PaintWidget(QPainter& painter) {
    canvas_.BeginPaint(&painter);
    Paint();
    canvas_.EndPaint();
}

void TCustomControl::FontChanged() {
    canvas_.Font()->Assign(*Font());
    TWinControl::FontChanged();
}
