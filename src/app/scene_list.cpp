#include "app/scene_list.h"

namespace vorlis {

std::vector<SceneInfo> GameScenes() {
    return {
        {"Menu", [](Scene&) {}},

        {"Designer", [](Scene&) {}},

        {"MapDesigner", [](Scene&) {}},

        {"World", [](Scene&) {}},

        {"FreeWorldOld", [](Scene&) {}},

        {"EditorOld", [](Scene&) {}},
    };
}

}  // namespace vorlis
