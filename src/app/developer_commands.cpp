/*
 * Registers the console commands that list and load scenes, list, switch and spawn builds, count
 * details, and show or hide descriptions and the center of mass. AddDeveloperCommands looks up the
 * console and the controllers under the scene's root and hands them to one helper for each group.
 * The handlers keep references and pointers to those objects, so they must not run once the
 * scene's objects are gone. Arguments are read from the console when a command runs, not when it
 * is added.
 */
#include "app/developer_commands.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/records/number_text.h"
#include "core/scenes/load_scene.h"
#include "designers/readouts/center_off_mass_controller.h"
#include "designers/readouts/description_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/render/camera.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {
namespace {

/// Arguments follow a name of two words, or of three for the commands that switch something.
constexpr std::size_t firstArgument = 2;
// Words count from 0: in "center of mass true" the name takes words 0 to 2 and the switch is word
// 3.
constexpr std::size_t switchArgument = 3;

void ListScenes() {
    constexpr std::size_t columnGap = 10;
    const std::vector<std::string> names = LoadScene::GetAllSceneNames();
    std::size_t longest = 0;
    for (const std::string& name : names) longest = std::max(longest, name.size());
    // One more than the digits of the count, so at least one blank stands before each id: 12
    // scenes give a width of 3.
    const std::size_t indexWidth = std::to_string(names.size()).size() + 1;

    std::string text = "[green:All Scene:]";
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Brings the ids into one column. With a longest name of 12 letters, "World" gets 12 - 5 +
        // 10 = 17 blanks. The subtraction cannot wrap, as the longest was taken from this same
        // list.
        const std::string blanks(longest - names[index].size() + columnGap, ' ');
        text += fmt::format("\n  '{}'{}\tid:[pink:{:>{}}]", names[index], blanks, index, indexWidth);
    }
    ConsoleLog::WriteLog(text);
}

void AddSceneCommands(ConsoleLog& console) {
    console.commands.Add("all scenes", "", ListScenes);
    console.commands.Add("load scene", "load scene [yellow:id]", [&console] {
        const std::string word = console.Argument(firstArgument);
        // A word that reads as a number is taken as an index, so a scene with such a name could
        // not be loaded by that name here.
        if (const std::optional<int> index = ParseInt(word)) {
            LoadScene::Load(*index);
        } else {
            LoadScene::Load(word);
        }
    });
}

void AddRegistryCommands(ConsoleLog& console, GameSelectBuildController& builds) {
    console.commands.Add("all build names", "", [&builds] {
        std::string text = "[green:All Build Names:]";
        for (const std::string& name : builds.GetAllBuiuldNames()) text += fmt::format("\n  '{}'", name);
        ConsoleLog::WriteLog(text);
    });
    console.commands.Add("switch build", "switch build [yellow: build name]",
                         [&console, &builds] { builds.SelectBuild(console.ArgumentsFrom(firstArgument)); });
}

void AddSpawnCommand(ConsoleLog& console, SpawnBuildController& spawner) {
    console.commands.Add("spawn build", "spawn build [yellow: build name]", [&console, &spawner] {
        const std::string saveName = console.ArgumentsFrom(firstArgument);
        // The camera is looked up at each run, so the build appears where the view is at that
        // moment.
        const Point2 place = console.GetScene().Services().Get<Camera>().GetTransform().XY();
        spawner.SpawnBuild(saveName, MakeLocalBuildName(saveName), place);
    });
}

void AddDetailCountCommand(ConsoleLog& console, const std::vector<SpawnDetailEditorController*>& rosters) {
    // The list is copied into the handler. The caller passes a temporary, which is gone long
    // before the command is first typed.
    console.commands.Add("detail count", "", [rosters] {
        for (const SpawnDetailEditorController* roster : rosters) {
            ConsoleLog::WriteLog(fmt::format("Total detail count in {0}: [cyan:{1}]", roster->GetObject().name,
                                             roster->GetTotalCountDetail()));
        }
    });
}

/// A word that is neither true nor false is reported, and counts as true.
bool ReadDescriptionSwitch(const std::string& word) {
    if (const std::optional<bool> value = ParseBool(word)) return *value;
    ConsoleLog::WriteLogError("Incorrect command entry. Use 'true' or 'false'", "");
    ConsoleLog::WriteLogError(fmt::format("Exception: '{}' is neither true nor false", word), "");
    return true;
}

void AddDescriptionCommand(ConsoleLog& console, const std::vector<DescriptionController*>& panels) {
    console.commands.Add("set description active", "set description active [yellow:true/false]", [&console, panels] {
        for (const DescriptionController* panel : panels) {
            // Read inside the loop, so a wrong word is reported once for each panel, and a scene
            // without panels says nothing at all.
            const bool active = ReadDescriptionSwitch(console.Argument(switchArgument));
            panel->SetActiveObjDescription(active);
            ConsoleLog::WriteLog(active ? "Description active set : [green:True]"
                                        : "Description active set : [red:False]");
        }
    });
}

void AddCenterOfMassCommand(ConsoleLog& console, CenterOffMassController& marker) {
    console.commands.Add("center of mass", "center of mass [yellow:true/false]", [&console, &marker] {
        // Unlike the description switch, a word that is neither true nor false hides the marker,
        // and no error is logged.
        const bool active = ParseBool(console.Argument(switchArgument)).value_or(false);
        marker.SetActive(active);
        ConsoleLog::WriteLog(fmt::format("Activity of the center of mass {}", GetBoolColor(active)));
    });
}

}  // namespace

void AddDeveloperCommands(Scene& scene) {
    const Object& root = scene.Root();
    auto* console = root.GetInChildren<ConsoleLog>();
    if (!console) return;
    AddSceneCommands(*console);
    AddDetailCountCommand(*console, root.GetAllInChildren<SpawnDetailEditorController>());
    AddDescriptionCommand(*console, root.GetAllInChildren<DescriptionController>());
    // The commands from here on exist only where their controller does. The two above are added in
    // any case, and with an empty list they do nothing.
    if (auto* marker = root.GetInChildren<CenterOffMassController>()) AddCenterOfMassCommand(*console, *marker);
    if (auto* builds = root.GetInChildren<GameSelectBuildController>()) AddRegistryCommands(*console, *builds);
    if (auto* spawner = root.GetInChildren<SpawnBuildController>()) AddSpawnCommand(*console, *spawner);
}

}  // namespace vorlis
