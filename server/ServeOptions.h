#pragma once

#include "server/ServeLimits.h"

#include <string>
#include <vector>

namespace quenlo {

// What the arguments of quenlo-serve ask for.
struct ServeOptions {
    enum class Action { Serve, Help, Version, UsageError };

    Action What = Action::Serve;
    std::string Address = "127.0.0.1"; // never more than loopback unless --listen says so
    unsigned short Port = 8086;
    unsigned Threads = 0; // 0: one per core
    std::string Overlay;
    std::string PortFile; // where to write the bound port, for a caller that asked for port 0
    ServeLimits Limits;
    std::string Error; // UsageError
};

ServeOptions ParseServeOptions(const std::vector<std::string>& args);

// The text of --help.
std::string ServeHelpText();

} // namespace quenlo
