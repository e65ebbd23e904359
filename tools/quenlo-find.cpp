#include "tools/FindTool.h"
#include "tools/InputFileBuffer.h"
#include "tools/StopSignal.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // A closed pipe is a failed write that the tool sees (and ends on quietly), not a death in
    // the middle of a record; the stop signals end a batch between records.
    std::signal(SIGPIPE, SIG_IGN);
    quenlo::CatchStopSignals();
    // One buffered stream out, not synchronised with C stdio; standard error is not tied to it,
    // so that a note does not flush the records.
    std::ios::sync_with_stdio(false);
    std::cerr.tie(nullptr);
    static char outputBuffer[1 << 16];
    std::cout.rdbuf()->pubsetbuf(outputBuffer, sizeof outputBuffer);
    quenlo::InputFileBuffer inputBuffer(STDIN_FILENO);
    std::istream in(&inputBuffer);
    return quenlo::RunQuenloFind({argv + 1, argv + argc}, in, std::cout, std::cerr);
}
