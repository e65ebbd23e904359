#pragma once

#include "platform/controls/CustomControl.h"

// A container that carries its own description, placed in a window as a unit. Two-phase
// creation (TComponent::Create) reads the description after the C++ constructor.
class TFrame : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)

public:
    explicit TFrame(TComponent* AOwner);

    void AfterConstruction() override;
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll) { autoScroll_ = autoScroll; }

protected:
    void Paint() override;

private:
    bool autoScroll_ = false;
};
