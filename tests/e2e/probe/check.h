#pragma once

// The probes' one way to fail: each failed check prints one line on standard error and counts
// towards the exit status.

#include <cstdio>
#include <string>

namespace probe {

inline int failures = 0;

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

inline void check(bool ok, const std::string& what) { check(ok, what.c_str()); }

} // namespace probe
