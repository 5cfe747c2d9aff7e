#include "app/scene_list.h"

#include "content/scenes/menu_scene.h"

namespace vorlis {

std::vector<SceneInfo> GameScenes() {
    return {
        {"Menu", BuildMenuScene},

        {"Designer", [](Scene&) {}},

        {"MapDesigner", [](Scene&) {}},

        {"World", [](Scene&) {}},

        {"FreeWorldOld", [](Scene&) {}},

        {"EditorOld", [](Scene&) {}},
    };
}

}  // namespace vorlis
