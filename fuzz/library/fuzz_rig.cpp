/*
 * Puts saves on disk, loads them through the designer's own buttons and checks that saving them
 * again gives an equal record. CheckRoundTrip compares the texts after Comparable has removed
 * differences that do not matter. Errors that the game logs gather in a list from the constructor
 * on, until CheckLog takes them and throws if one reports an exception.
 */
#include "library/fuzz_rig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/scenes/scene_installer.h"
#include "core/storage/save_area.h"
#include "core/string_tools.h"
#include "designers/saving/save_panel_controller.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "support/disk.h"

namespace vorlis {
namespace {

/// The lines round the first place at which two texts differ, as `text` has them.
std::string_view AroundDifference(std::string_view text, std::string_view other) {
    constexpr std::size_t before = 400;
    constexpr std::size_t after = 80;
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(text, other).in1 - text.begin());
    // For a difference at 1000 this gives 480 characters from 600 on; for one at 100 it starts at
    // 0 and gives 180, so the start never falls below zero.
    return text.substr(at - std::min(at, before), std::min(at, before) + after);
}

/// A build's size is measured anew at each save, from places that saving has rounded, and its counters of ids are
/// raised at each load, which shows once they have gone round.
std::string WithoutBookkeeping(std::string json) {
    for (const char* member : {"buildWidth", "buildHeight", "SpawnOrderBody", "SpawnOrderUi", "SpawnOrderDetail"}) {
        // Erases from the name to the end of its line, so it counts on each member having a line
        // of its own.
        if (const std::size_t at = json.find(member); at != std::string::npos) json.erase(at, json.find('\n', at) - at);
    }
    return json;
}

/// The same text for equal records: zero has two spellings.
std::string Comparable(std::string json) {
    // The comma or line break is part of the pattern, so that a number such as -0.05 stays as it
    // is.
    return ReplaceAll(ReplaceAll(WithoutBookkeeping(std::move(json)), " -0.0,", " 0.0,"), " -0.0\n", " 0.0\n");
}

}  // namespace

std::filesystem::path SaveKind::Area() const {
    return SaveDataFileHandlerService(SceneInstaller::GetCurrentPlatform(), folder).GetSavePath(TypeFolder::Custom);
}

FuzzRig::FuzzRig(DriverOptions options) : WorldRig(options) {
    // The callback keeps a pointer to this rig, so the rig must stay where it is while the log is
    // in use.
    RedirectLog([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    BuildPlan plan;
    plan.Body("Plate");
    plan.Body("GearFixed", {-1, -1});
    plan.Body("DrivenWheel", {1, -1});
    SaveBuild(cart, plan.Build());
    // Moves the cart, and then the map, from the custom area, where PutSave writes, to the Base
    // folder beside it.
    std::filesystem::rename(buildSaves.Area() / cart, buildSaves.Area() / "../Base" / cart);
    std::filesystem::rename(mapSaves.Area() / levelMap, mapSaves.Area() / "../Base" / levelMap);
}

void FuzzRig::PutSave(const SaveKind& kind, std::string_view name, std::string_view json) {
    const std::filesystem::path save = kind.Area() / name;
    const Pixels picture(3, 2, {255, 128, 0, 255});
    // Only the data is the text under test; the description and the pictures are valid filler, so
    // that a failure points at the data.
    PutFile(save / SaveFiles::data, json);
    PutFile(save / SaveFiles::description, "");
    PutFile(save / SaveFiles::icon, EncodeJpeg(picture));
    PutFile(save / SaveFiles::textures / "picture.png", EncodePng(picture));
}

std::string FuzzRig::ReadSave(const SaveKind& kind, std::string_view name) {
    return ReadFile(kind.Area() / name / SaveFiles::data);
}

bool FuzzRig::LoadInDesigner(const std::string& name) {
    Find("Designer_Load").Require<Button>().Click();
    Get<SavePanelController>().SelectBuild(name);
    Object& dialog = Find("Load dialog");
    Find("Saving_ReplaceAll").Require<Button>().Click();
    // The dialog closes itself on success, so one still open means that the save was refused. This
    // must be read before the next line closes it by hand for the following load.
    const bool loaded = !dialog.IsActive();
    dialog.SetActive(false);
    RunFrames(2);
    return loaded;
}

// Gets the designer's present build as text by saving it under a passing name, reading that file
// and deleting the save again.
std::string FuzzRig::RecordInDesigner(const SaveKind& kind) {
    constexpr std::string_view name = "Record";
    auto& saver = Get<SavePanelController>();
    saver.SaveBuild(name);
    std::string json = ReadSave(kind, name);
    saver.DeleteBuild(name);
    return json;
}

void FuzzRig::CheckRoundTrip(const SaveKind& kind, const std::string& name) {
    // Read before loading, so that the text compared is the one the designer was given.
    const std::string saved = Comparable(ReadSave(kind, name));
    if (!LoadInDesigner(name)) throw std::runtime_error(fmt::format("The save '{}' does not load", name));
    const std::string again = Comparable(RecordInDesigner(kind));
    if (again == saved) return;
    throw std::runtime_error(fmt::format("The save '{}' held\n{}\nbut loads as\n{}", name,
                                         AroundDifference(saved, again), AroundDifference(again, saved)));
}

std::vector<std::string> FuzzRig::CheckLog() {
    // Empties the list as it takes it, so that an error is reported once and the next check starts
    // afresh.
    std::vector<std::string> logged = std::exchange(errors, {});
    for (const std::string& error : logged) {
        // One command words its answer to a mistyped switch like that.
        if (error.starts_with("Exception") && !error.ends_with("neither true nor false"))
            throw std::runtime_error(error);
    }
    // Errors that are not exceptions are left for the caller to judge.
    return logged;
}

void FuzzRig::ClearConsole() const {
    const auto* console = GetScene().Root().GetInChildren<ConsoleLog>();
    // Does nothing if the scene has no console or the console has no such command.
    if (const auto* clear = console ? console->commands.Find("clear") : nullptr) clear->action();
}

}  // namespace vorlis
