#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Canvas.h"

// A control without a window of its own in the VCL sense (labels, speed buttons): it cannot
// take the focus or hold children, and lies below its windowed siblings.
class TGraphicControl : public TControl {
    Q_OBJECT

public:
    explicit TGraphicControl(TComponent* AOwner);

    // Valid while the control paints.
    TCanvas* Canvas() { return &canvas_; }

protected:
    void PaintWidget(QPainter& painter) override;
    // Draws the control on Canvas().
    virtual void Paint() {}
    void FontChanged() override;

private:
    TCanvas canvas_;
};
