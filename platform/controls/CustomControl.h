#pragma once

#include "platform/controls/WinControl.h"
#include "platform/graphics/Canvas.h"

// A windowed control that paints itself on its canvas.
class TCustomControl : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomControl(TComponent* AOwner);

    TCanvas* Canvas() { return &canvas_; }

protected:
    // For classes that make a widget of their own and pass it to SetWidget.
    struct TOwnWidget {};
    TCustomControl(TComponent* AOwner, TOwnWidget);

    void PaintWidget(QPainter& painter) override;
    virtual void Paint() {}
    void FontChanged() override;

private:
    TCanvas canvas_;
};
