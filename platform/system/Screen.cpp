#include "platform/system/Screen.h"

#include "platform/system/WindowSystem.h"

namespace {
TScreen theScreen;
}

TScreen* Screen = &theScreen;

TRect TScreen::WorkAreaRect() const {
    return WindowSystem().WorkArea();
}
int TScreen::WorkAreaLeft() const {
    return WorkAreaRect().Left;
}
int TScreen::WorkAreaTop() const {
    return WorkAreaRect().Top;
}
int TScreen::WorkAreaWidth() const {
    return WorkAreaRect().Width();
}
int TScreen::WorkAreaHeight() const {
    return WorkAreaRect().Height();
}
