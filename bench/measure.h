#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace vorlis {

/// A figure and the one it is held against, taken in the same run and in the same unit.
struct Reading {
    double work = 0;
    double yardstick = 0;
    int drawCalls = 0;  ///< the most that a frame took, where frames were counted
};

/// How long a benchmark goes on.
struct Effort {
    bool brief = false;  ///< just long enough to show that it still works

    int Times(int full, int briefly = 1) const { return brief ? briefly : full; }
};

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples);

/// The median of each side. Taking the two in turn lets whatever else the machine does weigh on both.
Reading MedianOf(const std::vector<Reading>& samples);

/// Throws unless the game is doing what the benchmark says it measures.
void Expect(bool holds, std::string_view what);

}  // namespace vorlis
