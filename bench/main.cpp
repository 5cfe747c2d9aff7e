/*
 * Runs the benchmarks through Google Benchmark and prints their results as a Markdown table. Each
 * row names a function that takes its own samples, so the library calls it once and its own timing
 * goes unused. Measure passes the Reading on through the state's counters, and TableReporter finds
 * the row again by name, works out the ratio and judges it against the target. The exit code then
 * says whether something ran, nothing failed and, in a full run, no target was missed.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmarks.h"

namespace vorlis {
namespace {

/// A row of the table in docs/performance.md.
struct Row {
    // Has to be unique, since the reporter finds the row by it.
    const char* name = nullptr;
    Reading (*measure)(Effort) = nullptr;
    std::string_view work;
    std::string_view yardstick;
    std::string_view unit;
    double target = 0;  ///< the most that the work may be, in yardsticks
    // Zero leaves draw calls out of both the table and the verdict.
    int mostDrawCalls = 0;
};

constexpr std::string_view quad = "a screen quad";
constexpr std::string_view medianFrame = "its median frame";
constexpr std::string_view halfTheParts = "1,000 parts";
constexpr std::string_view bareWindow = "a bare window";

// Some texts lean on the rows above them, such as "The same, zoomed right out" or "Saving them",
// so moving a row can change what it says.
const std::vector<Row> rows{
    {"Frame/Trainer", TrainerFrame, "A frame of Trainer in flight", quad, "ms", 8},
    {"Frame/LargeVehicle", LargeVehicleFrame, "A frame of 1,000 parts in flight", quad, "ms", 14, 60},
    {"Frame/BodyWindow", BodyWindowFrame, "A frame of their body window", quad, "ms", 14, 60},
    {"Frame/BodyWindowCloseUp", CloseBodyWindowFrame, "The same, filled by the hull", quad, "ms", 14, 60},
    {"Frame/NodeWindow", NodeWindowFrame, "A frame of their node window", quad, "ms", 14, 60},
    {"Frame/NodeWindowFromAfar", DistantNodeWindowFrame, "The same, zoomed right out", quad, "ms", 14, 60},
    {"Frame/Fleet", FleetFrame, "A frame of 20 Trainers, 19 culled", "one Trainer", "ms", 1.2},
    {"Step/LargeVehicle", LargeVehicleStep, "A step and node tick of 1,000 parts", "bare Box2D", "ms", 1.5},
    {"Hitch/Flip", FlipHitch, "The worst frame of their flip", medianFrame, "ms", 4},
    {"Hitch/Crash", CrashHitch, "The worst frame of their crash", medianFrame, "ms", 4},
    {"Hitch/Fire", FireHitch, "The worst frame of their first fire", medianFrame, "ms", 4},
    {"Hitch/GroundRebuild", GroundRebuildHitch, "The worst frame of a ground rebuild", medianFrame, "ms", 4},
    {"Growth/Spawn", SpawnGrowth, "Spawning 2,000 parts", halfTheParts, "ms", 2.5},
    {"Growth/Outline", OutlineGrowth, "Spawning a plate of 8,000 corners", "4,000 corners", "ms", 4},
    {"Growth/Load", LoadGrowth, "Loading them in the designer", halfTheParts, "ms", 2.5},
    {"Growth/Save", SaveGrowth, "Saving them", halfTheParts, "ms", 2.5},
    {"Growth/SelectAll", SelectAllGrowth, "Selecting them all", halfTheParts, "ms", 2.5},
    {"Growth/Drag", DragGrowth, "Dragging them all", halfTheParts, "ms", 2.5},
    {"Program/Start", StartToMenu, "From the start to the first menu frame", bareWindow, "ms", 6},
    {"Program/PeakMemory", PeakMemory, "Peak memory flying Trainer", bareWindow, "MiB", 3},
    {"Memory/LongFlight", MemoryAfterLongFlight, "Memory after 30 minutes of flight", "after one", "MiB", 1.05},
    {"Memory/SceneChanges", MemoryAfterSceneChanges, "Memory after 50 scene changes", "after one", "MiB", 1.05},
};

// An exception, such as one from Expect, becomes an error on this benchmark alone, and the ones
// after it still run. Counters hold doubles, so the draw calls are turned back into an int when
// they are reported.
void Measure(benchmark::State& state, const Row& row, Effort effort) {
    Reading reading;
    try {
        while (state.KeepRunning()) reading = row.measure(effort);
    } catch (const std::exception& failure) {
        return state.SkipWithError(failure.what());
    }
    state.counters["work"] = reading.work;
    state.counters["yardstick"] = reading.yardstick;
    state.counters["drawCalls"] = reading.drawCalls;
}

/// Prints the results as a Markdown table, and counts those that failed or missed their targets.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    int failures = 0;
    int misses = 0;

private:
    bool ReportContext(const Context&) override {
        fmt::print("| Work | | Yardstick | | Ratio | Target | Met |\n|---|--:|---|--:|---|---|---|\n");
        // Returning false would make the library skip the benchmarks.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Needs no check for a missing row, because RunBenchmarks registers the names from
            // this same table.
            const Row& row = *std::ranges::find(rows, run.run_name.function_name, &Row::name);
            // Comes first because a failed run has no counters, and looking them up with `at`
            // would throw.
            if (run.error_occurred) {
                ++failures;
                // Leaves the figures empty and puts the message in the last column, so the table
                // keeps its shape.
                fmt::print("| {} | | | | | | FAILED: {} |\n", row.work, run.error_message);
            } else if (run.run_type == Run::RT_Iteration) {
                const auto figure = [&run](const char* name) { return run.counters.at(name).value; };
                Print(row, {figure("work"), figure("yardstick"), static_cast<int>(figure("drawCalls"))});
            }
            // Shows each row as soon as it is ready, even when the output goes to a file or a
            // pipe.
            std::fflush(stdout);
        }
    }

    void Print(const Row& row, const Reading& reading) {
        const double ratio = reading.work / reading.yardstick;
        const bool countsCalls = row.mostDrawCalls > 0;
        // A ratio right on the target still meets it. 28 ms beside 2 ms is 14x and passes a target
        // of 14, but with 61 draw calls against 60 the row misses all the same.
        const bool met = ratio <= row.target && (!countsCalls || reading.drawCalls <= row.mostDrawCalls);
        misses += met ? 0 : 1;
        const auto figure = [&](double value) {
            // Two decimals below 10 and one from there on, so 3.456 prints as 3.46 and 12.34 as
            // 12.3.
            return fmt::format("{:.{}f} {}", value, value < 10 ? 2 : 1, row.unit);
        };
        const auto calls = [&](int count) { return countsCalls ? fmt::format(", {} draw calls", count) : ""; };
        fmt::print("| {} | {} | {} | {} | {:.2f}x{} | {}x{} | {} |\n", row.work, figure(reading.work), row.yardstick,
                   figure(reading.yardstick), ratio, calls(reading.drawCalls), row.target, calls(row.mostDrawCalls),
                   met ? "yes" : "NO");
    }
};

int RunBenchmarks(Effort effort) {
    // One iteration is fixed because the library would otherwise repeat the whole measurement
    // until it had run long enough for its own timing.
    for (const Row& row : rows) benchmark::RegisterBenchmark(row.name, Measure, row, effort)->Iterations(1);
    TableReporter table;
    // A filter that matches nothing runs no benchmarks, and that counts as a failure too.
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&table) > 0;
    benchmark::Shutdown();
    // A brief run takes too few samples to judge speed, so its misses are printed but do not fail
    // it.
    return ranAny && table.failures == 0 && (effort.brief || table.misses == 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorlis

/// usage: vorlis_bench [--brief] [GOOGLE BENCHMARK OPTION...]
int main(int count, char** arguments) {
    // Takes the library's own options out of the arguments, so `--brief` is recognised beside them
    // as long as it is the one argument left.
    benchmark::Initialize(&count, arguments);
    const bool brief = count == 2 && std::string_view(arguments[1]) == "--brief";
    if (!brief && benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    return vorlis::RunBenchmarks({brief});
}
