#include "platform/forms/Frame.h"

#include "platform/forms/FormReader.h"

TFrame::TFrame(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 320, 240);
    SetTabStop(false);
}

void TFrame::AfterConstruction() {
    TCustomControl::AfterConstruction();
    ReadDescriptions(*this);
}

void TFrame::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}
