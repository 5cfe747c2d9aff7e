#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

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
    EXPECT_THROW(WriteFileAtomically("taken", "text"), std::system_error);
    EXPECT_THROW(WriteFileAtomically("missing/file", "text"), std::system_error);
    EXPECT_THROW(ReadFile("taken"), std::system_error);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator("."), {}), 2);
}

TEST(Files, TwoWritersInOneFolderDoNotMixTheirFiles) {
    const WorkingFolder folder;
    const auto write = [](const std::string& name) {
        for (int i = 0; i < 50; ++i) {
            ASSERT_NO_THROW(WriteFileAtomically(name, name));
            ASSERT_EQ(ReadFile(name), name);
        }
    };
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
    EXPECT_EQ(GetPreferences().GetInt("Language", -1), -1);

    WriteFileAtomically("Assets/Preferences.json", R"({"Size": 3)");
    driver.Restart();
    EXPECT_FALSE(GetPreferences().Has("Size"));
}

/// Makes `program` the only one on the path while `start` runs, as a script that runs `script`; or none at all.
void StartWithOnly(const char* program, const std::optional<std::string>& script, const std::function<void()>& start) {
    fs::remove(program);
    if (script) {
        WriteFileAtomically(program, "#!/bin/sh\n" + *script);
        fs::permissions(program, fs::perms::owner_all);
    }
    const std::string path = std::getenv("PATH");
    setenv("PATH", fs::current_path().c_str(), 1);
    start();
    setenv("PATH", path.c_str(), 1);
}

/// What the dialog answers when the only program on the path is a zenity that runs `script`, or there is none.
std::optional<fs::path> PickWith(std::optional<std::string> script) {
    std::optional<FileDialog> dialog;
    StartWithOnly("zenity", script, [&] { dialog.emplace("image/*"); });
    while (!dialog->HasClosed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return dialog->PickedFile();
}

TEST(FileDialog, GivesThePickedFileOrNothingAndSaysWhenItsProgramIsMissing) {
    Driver driver;
    EXPECT_EQ(PickWith("echo '/pictures/my $plane.png'"), fs::path("/pictures/my $plane.png"));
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
    const Case cases[] = {
        {"echo \"$1\" >asked", nullptr},
        {"echo \"$1\" >asked; exit 3", "there is no program here that opens it"},
        {"echo \"$1\" >asked; exit 2", "the file does not exist"},
        {std::nullopt, "the program xdg-open cannot be started: No such file or directory"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script.value_or("no opener"));
        fs::remove("asked");
        UrlOpener opener;
        std::vector<std::string> reasons;
        StartWithOnly("xdg-open", test.script,
                      [&] { opener.Open(address, [&](const std::string& reason) { reasons.push_back(reason); }); });
        while (opener.IsWaiting()) {
            opener.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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

}  // namespace
}  // namespace vorlis
