#include "tools/StopSignal.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <poll.h>

namespace quenlo {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteStopSignal(int signal) {
    caught = signal;
}

sigset_t StopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns EINTR
    const sigset_t stop = StopSignalSet();
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&stop, signal) == 1)
            sigaction(signal, &action, nullptr);
}

int StopSignal() {
    return caught;
}

bool WaitForInputUnlessStopped(int fd) {
    // The stop signals are held back from the look at the note to the wait, which lets them in
    // again, so that one coming in between still ends the wait.
    const sigset_t stop = StopSignalSet();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &stop, &before);
    pollfd input{fd, POLLIN, 0};
    while (caught == 0 && ppoll(&input, 1, nullptr, &before) < 0 && errno == EINTR) {
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return caught == 0;
}

} // namespace quenlo
