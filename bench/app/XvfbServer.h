#pragma once

#include <string>
#include <sys/types.h>

// A virtual X display (Xvfb, 1024 x 768, 24 bits, no window manager) for as long as this lives.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server could not be started.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};
