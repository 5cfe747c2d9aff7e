/*
 * Sums up samples and checks what the benchmarks assume.
 */
#include "measure.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace vorlis {

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // For an even count this is the upper of the two middle samples. With no samples `at` throws.
    return samples.at(samples.size() / 2);
}

Reading MedianOf(const std::vector<Reading>& samples) {
    std::vector<double> work;
    std::vector<double> yardstick;
    int drawCalls = 0;
    for (const Reading& sample : samples) {
        work.push_back(sample.work);
        yardstick.push_back(sample.yardstick);
        // The highest count is kept, not the median, so one costly frame is enough to miss a draw
        // call limit.
        drawCalls = std::max(drawCalls, sample.drawCalls);
    }
    return {Median(work), Median(yardstick), drawCalls};
}

void Expect(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("Expected {}", what));
}

}  // namespace vorlis
