#pragma once

// Support for tests of framework windows: the application object, a recorder standing for the
// window system (pointer, work area, colour depth, opened URLs), and checks on grabbed images.

#include "platform/Vcl.h"
#include "tests/doubles/WindowSystemRecorder.h"
#include "tests/platform/TestApplication.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <ostream>

// A text of the program (GBK) from UTF-8.
AnsiString Gbk(const char* utf8);

// Creates a window or frame of class T (constructor, descriptions, creation event).
template <class T> TOwnedPtr<T> Make(TComponent* owner = nullptr) {
    return TOwnedPtr<T>(TComponent::Create<T>(owner));
}

// The owned control of that name.
TControl* ControlOf(const TComponent& owner, const char* name);

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Rests the pointer there (screen coordinates) and lets the application go idle.
    void PointAt(TPoint screen);
    // Rests the pointer on the middle of `control`.
    void PointAtMiddleOf(const TControl& control);
    void PointAtNothing();

    TWindowSystemRecorder recorder;

private:
    TWindowSystemOverride installed_{recorder};
    AnsiString savedTitle_;
};

// The control as it is drawn, in its own coordinates.
QImage Grab(const TControl& control);

using PixelTest = std::function<bool(QRgb)>;
bool IsBlue(QRgb pixel);
bool IsRed(QRgb pixel);
bool IsDark(QRgb pixel);

// Pixels inside `area` that pass `test`.
int CountPixels(const QImage& image, const QRect& area, const PixelTest& test);
// The smallest rectangle holding every pixel inside `area` that passes `test` (null if none).
QRect PixelBounds(const QImage& image, const QRect& area, const PixelTest& test);
// The control's rectangle in the coordinates of `ancestor`.
QRect RectIn(const TControl& control, const TControl& ancestor);

// Readable failure messages.
void PrintTo(const QRect& rect, std::ostream* os);
void PrintTo(const QSize& size, std::ostream* os);
void PrintTo(const QPoint& point, std::ostream* os);
void PrintTo(const TRect& rect, std::ostream* os);
