#include "server/ServeMain.h"

#include <csignal>

int main(int argc, char** argv) {
    // A client that goes away is a failed write on its connection, not the end of the service.
    std::signal(SIGPIPE, SIG_IGN);
    return quenlo::RunQuenloServe({argv + 1, argv + argc});
}
