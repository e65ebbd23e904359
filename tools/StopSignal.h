#pragma once

namespace quenlo {

// SIGTERM, SIGINT and SIGHUP ask quenlo-find to stop at a record boundary rather than die in
// the middle of one: the handler only notes the signal, and the batch looks at the note between
// lines. A batch waiting for input stops too (WaitForInputUnlessStopped).
void CatchStopSignals();

// The last stop signal caught, or 0.
int StopSignal();

// Waits until `fd` has input (or its end, or an error) to read; false, at once, when a stop
// signal came before or comes while waiting.
bool WaitForInputUnlessStopped(int fd);

// The exit status a shell expects of a run ended by `signal`: 128 + its number.
inline int StatusOfSignal(int signal) {
    return 128 + signal;
}

} // namespace quenlo
