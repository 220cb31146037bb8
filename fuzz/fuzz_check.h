#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise stops the run, so that libFuzzer keeps the input that
// showed it. Used in place of assert, which a release build drops.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
