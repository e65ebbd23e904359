#include "platform/controls/CustomControl.h"

#include "platform/controls/ControlWidget.h"

#include <QPainter>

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
