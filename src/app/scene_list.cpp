/*
 * Lists the scenes with the functions that build them, puts the diagnostic scenes after the game's
 * own, and wraps each builder.
 */
#include "app/scene_list.h"

#include <algorithm>
#include <iterator>

#include "app/developer_commands.h"
#include "content/diagnostics/diagnostic_scenes.h"
#include "content/scenes/designer_scene.h"
#include "content/scenes/map_designer_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/old_scenes.h"
#include "content/scenes/world_scene.h"

namespace vorlis {

std::vector<SceneInfo> GameScenes() {
    std::vector<SceneInfo> scenes{
        {"Menu", BuildMenuScene},

        {"Designer", BuildDesignerScene},

        {"MapDesigner", BuildMapDesignerScene},

        {"World", BuildWorldScene},

        {"FreeWorldOld", BuildFreeWorldOldScene},

        {"EditorOld", BuildEditorOldScene},
    };
    std::ranges::move(DiagnosticScenes(), std::back_inserter(scenes));
    for (SceneInfo& info : scenes) {
        // The old builder moves into the closure before the closure takes its place. The commands
        // come second because they search the built scene for its console and controllers.
        info.build = [build = std::move(info.build)](Scene& scene) {
            build(scene);
            AddDeveloperCommands(scene);
        };
    }
    return scenes;
}

}  // namespace vorlis
