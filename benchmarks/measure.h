#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// How long one run of `work` takes.
template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The median of several runs, which a busy machine disturbs least.
template <class Work>
double medianMilliseconds(int runs, Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(milliseconds(work));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Prints one figure. Its name begins with the benchmark's folder: "shell.start".
inline void report(const std::string& name, double measured, double limit, const char* unit) {
    std::printf("%s %.3f %g %s\n", name.c_str(), measured, limit, unit);
    std::fflush(stdout);
}

} // namespace bench
