#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/child_process.h"
#include "engine/platform/file_dialog.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/url_opener.h"
#include "support/driver.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    const WorkingFolder folder;
    fs::create_directories("taken/inside");
    // A file cannot be renamed over a folder, so this write fails at its last step; the next fails
    // at its first, as its folder does not exist.
    EXPECT_THROW(WriteFileAtomically("taken", "text"), std::system_error);
    EXPECT_THROW(WriteFileAtomically("missing/file", "text"), std::system_error);
    EXPECT_THROW(ReadFile("taken"), std::system_error);
    // The two entries are taken and taken/inside; a third would be a temporary file that a failed
    // write left behind.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator("."), {}), 2);
}

// If both writers used one temporary name, a file could end up with the other's text or a rename
// could find its source gone. Each file holds its own name, so a mix-up shows at once.
TEST(Files, TwoWritersInOneFolderDoNotMixTheirFiles) {
    const WorkingFolder folder;
    const auto write = [](const std::string& name) {
        for (int i = 0; i < 50; ++i) {
            ASSERT_NO_THROW(WriteFileAtomically(name, name));
            ASSERT_EQ(ReadFile(name), name);
        }
    };
    // The thread joins when it is destroyed, which comes before the folder goes because it is
    // declared after it.
    const std::jthread other(write, "first");
    write("second");
}

TEST(Preferences, LastFromRunToRunAndReadAsEmptyWhenDamaged) {
    Driver driver;
    GetPreferences().SetInt("Size", 36);
    GetPreferences().SetString("Language", "Русский");
    driver.Restart();
    EXPECT_EQ(GetPreferences().GetInt("Size"), 36);
    EXPECT_EQ(GetPreferences().GetString("Language"), "Русский");
    // A key that holds a string gives the caller's default when read as an integer.
    EXPECT_EQ(GetPreferences().GetInt("Language", -1), -1);

    // The text lacks its closing brace, so even the size that could be made out must not be taken
    // over.
    WriteFileAtomically("Assets/Preferences.json", R"({"Size": 3)");
    driver.Restart();
    EXPECT_FALSE(GetPreferences().Has("Size"));
}

/// Makes `program` the only one on the path while `start` runs, as a script that runs `script`; or none at all.
void StartWithOnly(const char* program, const std::optional<std::string>& script, const std::function<void()>& start) {
    // Clears what an earlier call left, so that without a script there really is no program;
    // removing a missing file is no error.
    fs::remove(program);
    if (script) {
        // The shell is named by its full path because PATH will not lead to it. For the same
        // reason the scripts keep to what the shell has built in, such as echo and exit.
        WriteFileAtomically(program, "#!/bin/sh\n" + *script);
        fs::permissions(program, fs::perms::owner_all);
    }
    // Copied before the change, since setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    // The program has to be looked up within start(); whatever the caller polls afterwards runs
    // with the old path again.
    setenv("PATH", fs::current_path().c_str(), 1);
    start();
    setenv("PATH", path.c_str(), 1);
}

/// What the dialog answers when the only program on the path is a zenity that runs `script`, or there is none.
std::optional<fs::path> PickWith(std::optional<std::string> script) {
    // Empty at first, so that the dialog can be constructed inside the callback, while PATH is
    // narrowed.
    std::optional<FileDialog> dialog;
    StartWithOnly("zenity", script, [&] { dialog.emplace("image/*"); });
    while (!dialog->HasClosed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return dialog->PickedFile();
}

TEST(FileDialog, GivesThePickedFileOrNothingAndSaysWhenItsProgramIsMissing) {
    Driver driver;
    // The space and the dollar sign must come through unchanged, and the newline that echo adds
    // must not become part of the path.
    EXPECT_EQ(PickWith("echo '/pictures/my $plane.png'"), fs::path("/pictures/my $plane.png"));
    // A failing exit without output counts as picking nothing, not as an error to log.
    EXPECT_EQ(PickWith("exit 1"), std::nullopt);
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(PickWith(std::nullopt), std::nullopt);
    EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(testing::HasSubstr("zenity")));
}

TEST(UrlOpener, HearsFromTheOpenerWhyAnAddressDidNotOpen) {
    const WorkingFolder folder;
    const std::string address = "file:///guide/my page.html";
    struct Case {
        std::optional<std::string> script;  ///< of xdg-open; nothing when there is none
        const char* reason;                 ///< nothing when the address opens
    };
    // Each script records its first argument before it exits, so the address can be checked even
    // where the opening fails.
    const Case cases[] = {
        {"echo \"$1\" >asked", nullptr},
        {"echo \"$1\" >asked; exit 3", "there is no program here that opens it"},
        {"echo \"$1\" >asked; exit 2", "the file does not exist"},
        {std::nullopt, "the program xdg-open cannot be started: No such file or directory"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script.value_or("no opener"));
        // Otherwise a script that never ran could pass on the record of the case before.
        fs::remove("asked");
        UrlOpener opener;
        std::vector<std::string> reasons;
        StartWithOnly("xdg-open", test.script,
                      [&] { opener.Open(address, [&](const std::string& reason) { reasons.push_back(reason); }); });
        while (opener.IsWaiting()) {
            opener.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Exactly one call is expected on failure and none on success, whether the reason comes
        // from Open or from Poll.
        if (test.reason) {
            EXPECT_THAT(reasons, testing::ElementsAre(test.reason));
        } else {
            EXPECT_THAT(reasons, testing::IsEmpty());
        }
        if (test.script) {
            EXPECT_EQ(ReadFile("asked"), address + "\n");
        }
    }
}

/// The state of a process as the system shows it, such as 'Z' for a zombie, or 0 once it is gone.
char StateOf(const std::string& process) {
    // The line begins like "123 (sh) S", so the third word is the state as long as the name has no
    // space. If the file cannot be opened, the reads do nothing and the state stays 0.
    std::ifstream stat("/proc/" + process + "/stat");
    std::string id;
    std::string name;
    char state = 0;
    stat >> id >> name >> state;
    return state;
}

/// Waits some seconds at the most for the process to come to `state`, and answers the state it saw last.
char AwaitState(const std::string& process, char state) {
    char seen = StateOf(process);
    for (int tries = 0; seen != state && tries < 5000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = StateOf(process);
    }
    return seen;
}

TEST(ChildProcess, StartsWithDefaultSignalsNothingToReadAndAProcessGroupOfItsOwn) {
    const WorkingFolder folder;
    // What the child must not inherit: SIGXFSZ ignored as in the game, a blocked signal, an input of the game's.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    // Keeps the real input under another number, to be put back once the child has started.
    const int input = dup(STDIN_FILENO);
    const int typed = open("typed", O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    // The copy made by dup2 does not close on exec, unlike the file it came from, so a child would
    // inherit it unless Start replaces its input.
    dup2(typed, STDIN_FILENO);
    close(typed);
    sigset_t blocked;
    sigset_t before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    const int report = open("report", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ChildProcess child;
    // The shell prints its process id, its group (the fifth field of stat) and what its input
    // leads to. Then grep takes over the same process by exec and prints the blocked and ignored
    // signals, which exec passes on.
    const int error = child.Start({"sh", "-c",
                                   "echo $$; cut -d' ' -f5 /proc/$$/stat; readlink /proc/$$/fd/0; "
                                   "exec grep -E '^Sig(Blk|Ign)' /proc/self/status"},
                                  report);
    close(report);
    dup2(input, STDIN_FILENO);
    close(input);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    std::signal(SIGXFSZ, ignored);
    // Checked only now, because a failed assertion returns at once and would leave the input and
    // signals changed for later tests.
    ASSERT_EQ(error, 0);
    while (!child.Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::istringstream lines(ReadFile("report"));
    std::string process;
    std::string group;
    std::string childInput;
    lines >> process >> group >> childInput;
    std::map<std::string, std::uint64_t> masks;
    // The rest comes in pairs such as "SigBlk: 0000000000000000", so the colon is part of the key.
    for (std::string name, mask; lines >> name >> mask;) masks[name] = std::stoull(mask, nullptr, 16);
    EXPECT_EQ(group, process);
    EXPECT_EQ(childInput, "/dev/null");
    // Signal n has bit n - 1 in these masks: number 10 would be 1 << 9, or 0x200.
    const auto bit = [](int number) { return std::uint64_t{1} << (number - 1); };
    EXPECT_EQ(masks.at("SigIgn:") & bit(SIGXFSZ), 0);
    EXPECT_EQ(masks.at("SigBlk:") & bit(SIGUSR1), 0);
}

TEST(ChildProcess, LeavesNoZombieWhenDroppedMovedOrStartedAgain) {
    const WorkingFolder folder;
    struct Case {
        const char* name;
        bool endsFirst;  ///< whether the program ends before it is let go
        std::function<void(ChildProcess&)> letGo;
    };
    const Case cases[] = {
        {"dropped while it runs", false, [](ChildProcess&) {}},
        {"dropped once it has ended", true, [](ChildProcess&) {}},
        {"moved, then dropped", false, [](ChildProcess& child) { const ChildProcess moved = std::move(child); }},
        {"replaced by a move", false, [](ChildProcess& child) { child = ChildProcess(); }},
        {"started again", false, [](ChildProcess& child) { child.Start({"true"}); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // An old go would end the new program at once, and an old id would name the process of the
        // case before.
        fs::remove("id");
        fs::remove("go");
        std::optional<ChildProcess> child(std::in_place);
        // The id is written aside and renamed, so once the file exists it is complete. The program
        // then runs until go appears.
        ASSERT_EQ(child->Start({"sh", "-c", "echo $$ >id.new; mv id.new id; while [ ! -e go ]; do sleep 0.01; done"}),
                  0);
        while (!fs::exists("id")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::string process = ReadFile("id");
        process.pop_back();
        if (test.endsFirst) {
            WriteFileAtomically("go", "");
            // An ended process stays a zombie until its parent collects it, so this proves that
            // letting go has something to clean up.
            ASSERT_EQ(AwaitState(process, 'Z'), 'Z');
        }
        test.letGo(*child);
        child.reset();
        // Lets a program that is still running come to its end; only if someone collects it does
        // its entry vanish, giving 0 instead of 'Z'.
        WriteFileAtomically("go", "");
        EXPECT_EQ(AwaitState(process, 0), 0);
    }
}

}  // namespace
}  // namespace vorlis
