/*
 * Measures whole programs from outside, by starting the game and a bare window as child processes
 * and waiting for each to end. A WorkingFolder is held throughout each benchmark, and the peak
 * memory is read from a file that the program leaves there.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks.h"
#include "support/working_folder.h"

namespace vorlis {
namespace {

constexpr const char* bareWindow = "vorlis_bench_window";
constexpr const char* shortGame = "vorlis_bench_game";

/// Runs one of bench/programs to its end, without its log.
void Run(const char* name, std::string argument = "") {
    // Looks beside the running benchmark itself, so the working folder does not matter.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // The list has to end in a null pointer. Without an argument the program is still passed an
    // empty one.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    // The order matters: the child is waited for only if it was started. A status of 0 means that
    // it exited with code 0 and was not killed by a signal.
    Expect(error == 0 && waitpid(child, &status, 0) == child && status == 0,
           program + " to succeed; it needs a display");
}

double PeakMebibytesOf(const char* name, std::string argument = "") {
    Run(name, std::move(argument));
    std::ifstream status("status");
    // Skips word by word to the label of the peak resident size, whose number in kibibytes comes
    // next.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    Expect(static_cast<bool>(status >> kibibytes), "the program to leave its peak memory");
    return kibibytes / 1024;
}

}  // namespace

Reading StartToMenu(Effort effort) {
    const WorkingFolder folder;
    Run(shortGame);  // the first start unpacks the shipped saves
    std::vector<Reading> samples(effort.Times(9));
    for (Reading& sample : samples) {
        sample.work = Milliseconds([] { Run(shortGame); });
        sample.yardstick = Milliseconds([] { Run(bareWindow); });
    }
    return MedianOf(samples);
}

Reading PeakMemory(Effort) {
    const WorkingFolder folder;
    return {PeakMebibytesOf(shortGame, "fly"), PeakMebibytesOf(bareWindow)};
}

}  // namespace vorlis
