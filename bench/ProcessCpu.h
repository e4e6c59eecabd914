// The whole process's processor time, every thread's (a software renderer's included): what the
// drawing benchmarks report, since on a shared machine wall-clock time says more about the
// neighbours than about the code.
#pragma once

#include <sys/resource.h>

namespace benchsupport {

inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace benchsupport
