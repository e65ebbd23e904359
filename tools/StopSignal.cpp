#include "tools/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace quenlo {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteStopSignal(int signal) {
    caught = signal;
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns EINTR
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int StopSignal() {
    return caught;
}

} // namespace quenlo
