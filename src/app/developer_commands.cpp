#include "app/developer_commands.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/records/number_text.h"
#include "core/scenes/load_scene.h"
#include "engine/render/camera.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {
namespace {

/// The commands' names are two words long.
constexpr std::size_t firstArgument = 2;

void ListScenes() {
    constexpr std::size_t columnGap = 10;
    const std::vector<std::string> names = LoadScene::GetAllSceneNames();
    std::size_t longest = 0;
    for (const std::string& name : names) longest = std::max(longest, name.size());
    const std::size_t indexWidth = std::to_string(names.size()).size() + 1;

    std::string text = "[green:All Scene:]";
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string blanks(longest - names[index].size() + columnGap, ' ');
        text += fmt::format("\n  '{}'{}\tid:[pink:{:>{}}]", names[index], blanks, index, indexWidth);
    }
    ConsoleLog::WriteLog(text);
}

void AddSceneCommands(ConsoleLog& console) {
    console.commands.Add("all scenes", "", ListScenes);
    console.commands.Add("load scene", "load scene [yellow:id]", [&console] {
        const std::string word = console.Argument(firstArgument);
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
        const Point2 place = console.GetScene().Services().Get<Camera>().GetTransform().XY();
        spawner.SpawnBuild(saveName, MakeLocalBuildName(saveName), place);
    });
}

}  // namespace

void AddDeveloperCommands(Scene& scene) {
    const Object& root = scene.Root();
    auto* console = root.GetInChildren<ConsoleLog>();
    if (!console) return;
    AddSceneCommands(*console);
    if (auto* builds = root.GetInChildren<GameSelectBuildController>()) AddRegistryCommands(*console, *builds);
    if (auto* spawner = root.GetInChildren<SpawnBuildController>()) AddSpawnCommand(*console, *spawner);
}

}  // namespace vorlis
