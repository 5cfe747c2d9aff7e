/*
 * Puts one input where the game would read it, as a save, a language file, a text or console
 * lines, then loads it, and mostly draws the result and makes a few random moves on it. A table
 * pairs each target's name with the function that plays it and, for saves, with a mutator. The
 * same running game serves one input after another, so the shared generator is seeded before each
 * and the console and log are emptied after it. An input that the game refuses is no fault; an
 * exception is.
 */
#include "library/targets.h"

#include <array>
#include <stdexcept>

#include "core/console/console_log.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_installer.h"
#include "core/string_tools.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "legacy/saving/old_save_load_build_system.h"
#include "legacy/saving/old_ui_designer_save_load_build_system.h"
#include "library/mutators.h"
#include "library/random_player.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "support/disk.h"

namespace vorlis {
namespace {

// Each input is stored under this one name and so replaces the one before.
constexpr const char* saveName = "Input";
constexpr int movesPerInput = 8;
constexpr std::size_t mostConsoleLines = 8;

void PlayALittle(FuzzRig& game) {
    // The moves go by the input, or every input would try the same few.
    RandomPlayer player(game, game.GetScene().Root().GetAllInChildren<Component>().size());
    for (int left = movesPerInput; left > 0; --left) player.Move();
    // The player ends with this function, and nobody else would lift a finger that it left down.
    player.LetGo();
    game.Draw();
}

void RunWorld(FuzzRig& game, const std::string& build, const std::string& map) {
    game.EnterWorld(build, map);
    game.RunSeconds(0.3);
    game.Draw();
    if (const GameAirplaneBuild* vehicle = game.Builds().GetSelectBuild()) vehicle->flipVelocityTransformSystem.Flip();
    PlayALittle(game);
}

/// What the designer makes of the input it has to keep from then on, however odd.
void RunDesigner(FuzzRig& game, const SaveKind& kind) {
    game.LoadScene(kind.designer);
    // An input that the designer refuses ends here quietly.
    if (!game.LoadInDesigner(saveName)) return;
    game.Draw();
    // The first recording replaces the raw input, so the round trip compares two records that the
    // designer itself wrote.
    FuzzRig::PutSave(kind, saveName, game.RecordInDesigner(kind));
    game.CheckRoundTrip(kind, saveName);
    PlayALittle(game);
}

void PlayBuild(FuzzRig& game, std::string_view input) {
    FuzzRig::PutSave(buildSaves, saveName, input);
    RunWorld(game, saveName, FuzzRig::levelMap);
}

void PlayDesigner(FuzzRig& game, std::string_view input) {
    FuzzRig::PutSave(buildSaves, saveName, input);
    RunDesigner(game, buildSaves);
    for (const char* tab : {"Designer_Panel", "Designer_Nodes"}) {
        // Asked again before each tab, since playing may have led out of the designer, where the
        // tabs would not be found.
        if (game.GetScene().Name() != buildSaves.designer) return;
        game.Find(tab).Require<Toggle>().SetOn(true);
        PlayALittle(game);
    }
}

void PlayMap(FuzzRig& game, std::string_view input) {
    FuzzRig::PutSave(mapSaves, saveName, input);
    // The world comes first because `RunDesigner` overwrites the save with its own recording, and
    // the world is to meet the raw input.
    RunWorld(game, FuzzRig::cart, saveName);
    RunDesigner(game, mapSaves);
}

void PlayOldBuild(FuzzRig& game, std::string_view input) {
    // The earlier editor makes one part in each frame.
    constexpr int framesToLoad = 40;
    game.LoadScene("EditorOld");
    auto& panel = game.Get<OldUiDesignerSaveLoadBuildSystem>();
    // A copy of the path, taken from the panel so that the input lands where the panel looks for
    // builds.
    const std::filesystem::path folder = panel.saveLoadBuildSystem->savePath;
    PutFile((folder / saveName).replace_extension(".json"), input);
    panel.SelectBuild(saveName);
    if (!panel.LoadBuild(true)) return;
    game.RunFrames(framesToLoad);
    PlayALittle(game);
    // A move may have left the editor, and the panel with it.
    if (game.GetScene().Name() != "EditorOld") return;
    panel.inputFieldNameFile->SetText("Again");
    const bool saved = panel.SaveBuild();
    panel.SelectBuild("Again");
    // The first load worked, so from here on a refusal to save or load is a fault.
    if (!saved || !panel.LoadBuild(false)) throw std::runtime_error("The build does not save and load again");
    PlayALittle(game);
    std::filesystem::remove_all(folder);
}

void PlayLanguage(FuzzRig& game, std::string_view input) {
    const TextFileHandlerService files(SceneInstaller::GetCurrentPlatform(), ApplicationPath::localizationFolder);
    PutFile(files.PathOf(saveName), input);
    // The menu is loaded only if it is not already there with its console, so inputs in a row can
    // share it.
    if (game.GetScene().Name() != "Menu" || !game.GetScene().Root().GetInChildren<ConsoleLog>()) game.LoadScene("Menu");
    LocalizationManager::Instance().LoadLanguage(saveName);
    game.RunFrames();
    game.Draw();
}

/// The first byte chooses the style.
void PlayRichText(FuzzRig& game, std::string_view input) {
    if (input.empty()) return;
    // Bit 0 is the lowest. A first byte of 5 sets flags 0 and 2: a label 400 wide, in the regular
    // font, that wraps.
    const auto flag = [bits = input.front()](int bit) { return (bits >> bit & 1) != 0; };
    input.remove_prefix(1);

    Object& screen = game.GetScene().AddObject("Screen");
    screen.Add<Canvas>(sorting_layers::screen);
    Object& label = screen.AddChild("Label");
    RectOf(label).SetSize({flag(0) ? 400 : 3, 200});
    const TextStyle style{.font = flag(1) ? Font::Mono : Font::Regular,
                          .wraps = flag(2),
                          .smallestScale = flag(3) ? 0.5f : 1,
                          .ellipsis = flag(4)};
    // The console appends wherever a message happens to end.
    auto& text = label.Add<Text>(std::string(input.substr(0, input.size() / 2)), style);
    game.RunFrames();
    // Called for the work it does, not for its answer. Coming before the append, it makes the
    // second half join a text that has already been measured.
    text.Fits();
    // The halves are split by bytes, 3 and 4 for an input of 7, so the cut can fall inside a
    // character.
    text.Append(input.substr(input.size() / 2));
    text.PreferredSize();
    if (flag(5)) {
        text.cursor = TextCursor{.caret = text.OffsetAt({0, 0})};
        // The caret has to be set before this, since the anchor is worked out from it.
        text.cursor->anchor = text.OffsetBelowCaret(1);
    }
    game.Draw();
    screen.Destroy();
    // A frame after `Destroy` lets the removal take effect before the next input adds its own
    // screen.
    game.RunFrames();
}

/// Each line goes to the console of whichever scene the lines before it led to.
void PlayConsole(FuzzRig& game, std::string_view input) {
    game.EnterWorld(FuzzRig::cart);
    std::vector<std::string_view> lines = Split(input, "\n");
    // The smaller of the two sizes can only shorten the list, so no empty lines are added.
    lines.resize(std::min(lines.size(), mostConsoleLines));
    for (const std::string_view line : lines) {
        // Looked up anew for each line, because a command may have changed the scene and left the
        // old pointer dangling. Without a console the remaining lines are dropped.
        auto* console = game.GetScene().Root().GetInChildren<ConsoleLog>();
        if (!console) break;
        console->ActiveConsoleWindowButtonUseButton();
        game.RunFrames();
        game.Send(TextEvent{std::string(line)});
        game.PressKey(Key::Enter);
        // Gives the command a few frames to act before the next line looks for a console.
        game.RunFrames(3);
    }
    game.Draw();
}

constexpr auto targets = std::to_array<FuzzTarget>({
    {"build", PlayBuild, MutateBuild},
    {"designer", PlayDesigner, MutateBuild},
    {"map", PlayMap, MutateMap},
    {"legacy", PlayOldBuild, MutateOldBuild},
    {"language", PlayLanguage},
    {"rich_text", PlayRichText},
    {"console", PlayConsole},
});

}  // namespace

void FuzzTarget::Run(FuzzRig& game, std::string_view input) const {
    // Restarts the shared generator, so that an input does not depend on how many draws the
    // earlier ones made.
    GetRandom() = Random(1);
    play(game, input);
    game.ClearConsole();
    // Throws if the input logged an exception. Other errors are taken out and dropped, so they do
    // not carry over to the next input.
    game.CheckLog();
}

std::span<const FuzzTarget> FuzzTargets() {
    // The span refers to a constant that lasts as long as the program, so callers may keep it.
    return targets;
}

}  // namespace vorlis
