#include "tools/FindTool.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // A closed pipe is a failed write that the tool reports (exit status 2), not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    // One buffered stream each way, not synchronised with C stdio, and reading a line does not
    // first flush what was written.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    static char outputBuffer[1 << 16];
    std::cout.rdbuf()->pubsetbuf(outputBuffer, sizeof outputBuffer);
    return quenlo::RunQuenloFind({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
