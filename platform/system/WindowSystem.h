#pragma once

#include "platform/system/Types.h"

#include <QString>

#include <memory>

class QWidget;

// Sizing edges as the window system numbers them (WMSZ_*).
constexpr int WMSZ_LEFT = 1;
constexpr int WMSZ_RIGHT = 2;
constexpr int WMSZ_TOP = 3;
constexpr int WMSZ_TOPLEFT = 4;
constexpr int WMSZ_TOPRIGHT = 5;
constexpr int WMSZ_BOTTOM = 6;
constexpr int WMSZ_BOTTOMLEFT = 7;
constexpr int WMSZ_BOTTOMRIGHT = 8;

// What the program asks of the window system directly. The real one talks to Qt; tests install
// a recorder (tests/doubles/WindowSystemRecorder.h) with TWindowSystemOverride.
class TWindowSystem {
public:
    virtual ~TWindowSystem() = default;

    // The system's move loop of a top-level widget, as if its caption were dragged; false when
    // the window system did not take the request.
    virtual bool StartSystemMove(QWidget* window) = 0;
    // The system's size loop from a WMSZ_* edge or corner; false when it was not taken.
    virtual bool StartSystemResize(QWidget* window, int wmszEdge) = 0;
    virtual void ReleaseCapture() = 0;
    // Pointer position in screen coordinates.
    virtual TPoint CursorPos() const = 0;
    // The window's outer rectangle in screen coordinates, right and bottom exclusive.
    virtual TRect WindowRect(QWidget* window) const = 0;
    // The primary screen less the task bar and docks.
    virtual TRect WorkArea() const = 0;
    // Bits per pixel of the display.
    virtual int ColorDepth() const = 0;
    // Message box with the error icon.
    virtual void ShowErrorBox(const QString& caption, const QString& text) = 0;
    // Hands a URL to the desktop's opener; false when none took it.
    virtual bool OpenUrl(const QString& url) = 0;
};

TWindowSystem& WindowSystem();

// Installs `windowSystem` while it lives, then puts the previous one back.
class TWindowSystemOverride {
public:
    explicit TWindowSystemOverride(TWindowSystem& windowSystem);
    ~TWindowSystemOverride();
    TWindowSystemOverride(const TWindowSystemOverride&) = delete;
    TWindowSystemOverride& operator=(const TWindowSystemOverride&) = delete;

private:
    TWindowSystem* previous_;
};
