/*
 * Holds one running scene and at most one pending load, which Advance moves on by one stage a
 * call: first to ready, then, once activation is allowed, into the swap of scenes. Load only
 * records the request, so the present scene runs on until a later Advance.
 */
#include "engine/scene/scene_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/scene/scene.h"

namespace vorlis {

SceneList::SceneList(std::vector<SceneInfo> scenes) : scenes(std::move(scenes)), current(std::make_unique<Scene>("")) {}

SceneList::~SceneList() = default;

std::optional<int> SceneList::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &SceneInfo::name);
    if (found == scenes.end()) return std::nullopt;
    return static_cast<int>(found - scenes.begin());
}

SceneLoad& SceneList::Load(int index) {
    if (!Exists(index)) throw std::out_of_range(fmt::format("There is no scene {}", index));
    load = std::make_unique<SceneLoad>();
    load->index = index;
    return *load;
}

void SceneList::Advance() {
    if (!load) return;
    if (load->progress < SceneLoad::readyProgress) {
        load->progress = SceneLoad::readyProgress;
    } else if (load->allowActivation) {
        // The exchange empties `load` before the swap starts, so a Load called during it stays
        // pending for the next Advance.
        Activate(std::exchange(load, nullptr)->index);
    }
}

void SceneList::Activate(int index) {
    const SceneInfo& info = scenes.at(static_cast<std::size_t>(index));
    auto next = std::make_unique<Scene>(info.name);
    // The next scene must exist by now, since survivors move into it.
    current->Unload(next.get());
    current = std::move(next);
    Guarded([&] { current->Build(info.build); });
    LogInfo(fmt::format("Scene loaded: {}", info.name));
}

}  // namespace vorlis
