#pragma once

#include <string>
#include <sys/types.h>

// A virtual X display (Xvfb) with a window manager (openbox) for the tests that need the window
// system's own move and size loops. Start() says why when it cannot run; everything it started
// is stopped when it goes.
class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the display and the window manager and points DISPLAY at them. Returns an empty
    // string, or the reason the session could not start.
    std::string Start(int width, int height);

    // Runs xdotool with `arguments` (a fixed command of the test, not outside input).
    bool Xdotool(const std::string& arguments) const;

private:
    // Starts `program` with its output discarded, ended with the test program; it inherits the
    // descriptors not marked close-on-exec (Xvfb's -displayfd pipe).
    static pid_t Spawn(const std::string& program, const std::string& arguments);
    bool WindowManagerReady() const;

    pid_t server_ = 0;
    pid_t windowManager_ = 0;
};
