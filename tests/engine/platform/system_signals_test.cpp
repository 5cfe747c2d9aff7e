
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/working_folder.h"

namespace vorlis {
namespace {

/// Reads a pipe's lines as they come.
class LineReader {
public:
    explicit LineReader(int file) : stream(fdopen(file, "r")) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader() { std::fclose(stream); }

    /// The lines up to and with the first that is `last`, or up to the end.
    std::vector<std::string> Until(std::string_view last = {}) {
        std::vector<std::string> lines;
        std::array<char, 4096> buffer{};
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

        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vorlis");
        const std::array<char*, 2> arguments{program.data(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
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
        close(ends[1]);
    }

    pid_t Process() const { return process; }
    LineReader& Log() { return *log; }

    int WaitStatus() {
        int status = 0;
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
        ASSERT_THAT(game.Log().Until("Scene loaded: Menu"), testing::Contains("Scene loaded: Menu"));
        kill(game.Process(), number);
        EXPECT_THAT(game.Log().Until(), testing::ElementsAre("Stopping: the system asked the game to quit"));
        const int status = game.WaitStatus();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

}  // namespace
}  // namespace vorlis
