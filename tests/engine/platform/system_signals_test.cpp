/*
 * Checks from outside how a process reacts to signals, by reading its error output through a pipe
 * and then its wait status. Quit requests are sent to the real game, started as a separate
 * program; crashes are set off in forked copies of the test itself. In both, the parent closes its
 * own writing end, since the reader sees the end of the output only when no process holds that end
 * open.
 */
#include "engine/platform/system_signals.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/build_settings.h"
#include "support/working_folder.h"

namespace vorlis {
namespace {

/// Reads a pipe's lines as they come.
class LineReader {
public:
    // Takes over the descriptor, which the destructor closes with the stream; a copy would close
    // it a second time.
    explicit LineReader(int file) : stream(fdopen(file, "r")) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader() { std::fclose(stream); }

    /// The lines up to and with the first that is `last`, or up to the end.
    std::vector<std::string> Until(std::optional<std::string_view> last = std::nullopt) {
        std::vector<std::string> lines;
        std::array<char, 4096> buffer{};
        // An empty `last` equals no line, so reading goes on to the end of the pipe. A line longer
        // than 4095 characters comes in several pieces.
        while ((lines.empty() || lines.back() != last) && std::fgets(buffer.data(), buffer.size(), stream)) {
            std::string line = buffer.data();
            if (line.ends_with('\n')) line.pop_back();
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    std::FILE* stream;
};

/// The game as a player starts it from a desktop, on a display that shows nothing, with its log in a pipe.
class Game {
public:
    Game() {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        log.emplace(ends[0]);

        // The game is expected beside the test program, whatever the current folder is.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vorlis");
        const std::array<char*, 2> arguments{program.data(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Ignored signals stay ignored across exec, so without this reset a test run that ignores
        // SIGINT would pass that on to the game.
        sigset_t quitSignals;
        sigemptyset(&quitSignals);
        sigaddset(&quitSignals, SIGINT);
        sigaddset(&quitSignals, SIGTERM);
        posix_spawnattr_setsigdefault(&attributes, &quitSignals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EXPECT_EQ(posix_spawn(&process, program.c_str(), &files, &attributes, arguments.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        // The game has its own copy as error output; with this one open, Until() would wait
        // forever after the game ends.
        close(ends[1]);
    }

    pid_t Process() const { return process; }
    LineReader& Log() { return *log; }

    int WaitStatus() {
        int status = 0;
        // Forgets the process id as it collects the process, so the status can be asked for once
        // per game.
        waitpid(std::exchange(process, 0), &status, 0);
        return status;
    }

private:
    std::optional<LineReader> log;
    pid_t process = 0;
};

TEST(QuitRequests, TheGameSaysThatTheSystemAskedItToQuitAndEndsAsWhenThePlayerQuits) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(number));
        const WorkingFolder folder;
        Game game;
        // Uses up the log of the start, so that what is read after the signal holds only the lines
        // of quitting.
        ASSERT_THAT(game.Log().Until("Scene loaded: Menu"), testing::Contains("Scene loaded: Menu"));
        kill(game.Process(), number);
        EXPECT_THAT(game.Log().Until(), testing::ElementsAre("Stopping: the system asked the game to quit"));
        const int status = game.WaitStatus();
        // A game killed by the signal would fail WIFEXITED, even if it had logged its line first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// What a crashed copy left: the lines of its error output and its status as waitpid gives it.
struct Ending {
    std::vector<std::string> errors;
    int status = 0;
};

/// Runs `crash` in a copy of this process that leaves no core, with the crash report or without.
Ending Crash(void (*crash)(), bool reported) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (reported) ReportCrashes("Vorlis");
        crash();
        // Reached only if nothing crashed; it leaves without running the rest of the tests in the
        // copy.
        _exit(0);
    }
    close(ends[1]);
    // Reads to the end before waiting: a child with more output than the pipe holds would block,
    // and waiting first would then never finish.
    Ending ending{LineReader(ends[0]).Until()};
    waitpid(child, &ending.status, 0);
    return ending;
}

/// Deep enough to overflow any stack; each call reads its caller's frame, so none can be left out.
int Recurse(std::uintmax_t depth, const volatile char* above) {
    std::array<volatile char, 1024> room{};
    room[0] = *above;
    // Adding room[1] after the call keeps it from being a tail call. At 1 KiB or more each, 8192
    // calls use up a stack of 8 MiB.
    return depth == 0 ? room[0] : Recurse(depth - 1, room.data()) + room[1];
}

/// In the sanitizer build the sanitizer handles some of these signals before the game does.
bool HandledBefore(int number) {
    struct sigaction action {};
    // Without a new action, sigaction only reads the present one.
    sigaction(number, nullptr, &action);
    return action.sa_handler != SIG_DFL;
}

TEST(CrashReport, NamesTheSignalAndTheVersionThenGivesABacktraceAndEndsAsItWouldHave) {
    struct Case {
        int number;
        void (*crash)();
    };
    // Volatile, so the compiler cannot work out the crash beforehand; static, so the lambdas need
    // no capture and convert to plain function pointers.
    static volatile std::uintptr_t unmapped = 8;
    static volatile std::uintmax_t bottomless = UINTMAX_MAX;
    const Case cases[] = {
        {SIGSEGV, [] { *reinterpret_cast<volatile int*>(unmapped) = 1; }},
        {SIGSEGV, [] { Recurse(bottomless, ""); }},
        {SIGILL, [] { __builtin_trap(); }},
        {SIGABRT, [] { std::abort(); }},
        {SIGBUS, [] { raise(SIGBUS); }},
        {SIGFPE, [] { raise(SIGFPE); }},
    };
    // Matches a line such as "./vorlis_tests(main+0x1f) [0x55d0c0de]"; the name in the brackets
    // may be missing.
    const testing::Matcher<std::string> frame = testing::MatchesRegex(R"(.+\(.*\) *\[0x[0-9a-f]+\])");
    for (const auto& [number, crash] : cases) {
        // The abbreviation comes without its prefix, such as "SEGV".
        const std::string name = std::string("SIG") + sigabbrev_np(number);
        SCOPED_TRACE(name);
        const Ending ending = Crash(crash, true);
        ASSERT_THAT(ending.errors, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(ending.errors[0], testing::StartsWith(fmt::format("Error: Vorlis {} crashed with {} (",
                                                                      BuildSettings::version, name)));
        EXPECT_THAT(ending.errors, testing::Contains(testing::AllOf(frame, testing::HasSubstr("vorlis_tests"))));
        if (HandledBefore(number)) {
            // The sanitizer's report comes after ours, and it ends the run its own way.
            EXPECT_EQ(ending.status, Crash(crash, false).status);
            EXPECT_THAT(ending.errors, testing::Contains(testing::HasSubstr("Sanitizer")));
        } else {
            // The report must not turn the crash into an ordinary exit: the parent still sees
            // death by the same signal.
            EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == number) << ending.status;
        }
    }
}

}  // namespace
}  // namespace vorlis
