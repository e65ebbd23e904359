#pragma once

#include "platform/system/Types.h"

// The desktop as the program sees it (global `Screen`), through the window system.
class TScreen {
public:
    int WorkAreaLeft() const;
    int WorkAreaTop() const;
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;
    TRect WorkAreaRect() const;
};

extern TScreen* Screen;
