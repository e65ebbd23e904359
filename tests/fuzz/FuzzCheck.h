#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run when `holds` is false, so that the fuzzer keeps the input as a finding.
inline void FuzzCheck(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
