/*
 * Starts scene changes and shows their progress. The static `Load` checks the request and hands it
 * to the loader that last registered itself in `OnCreate`. `Begin` then shows the overlay and
 * starts the load with activation held back, and `OnFrame` updates the percentage until the
 * progress is high enough to let the new scene take over.
 */
#include "core/scenes/load_scene.h"

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_list.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr std::string_view caller = "LoadScene";
constexpr float activationProgress = 0.89f;

Ref<LoadScene>& Instance() {
    return RunState<Ref<LoadScene>>();
}

template <class Id>
void ReportMissing(const Id& id) {
    ConsoleLog::WriteLogError(fmt::format("Scene with ID [cyan:{0}] does not exist", id), caller);
}

}  // namespace

void LoadScene::Load(int idScene) {
    if (!SceneExists(idScene)) return ReportMissing(idScene);
    // The scene is checked first, so a bad ID is reported as such even where there is no loader.
    if (!Instance()) return ConsoleLog::WriteLogError("This scene has no loader", caller);
    Instance()->Begin(idScene);
}

void LoadScene::Load(std::string_view sceneName) {
    const std::optional<int> index = GetScenes().IndexOf(sceneName);
    if (!index) return ReportMissing(sceneName);
    // Goes through the other overload, so a name meets the same loader check as an ID.
    Load(*index);
}

bool LoadScene::SceneExists(int sceneIndex) {
    return GetScenes().Exists(sceneIndex);
}

std::vector<std::string> LoadScene::GetAllSceneNames() {
    std::vector<std::string> names;
    for (const SceneInfo& scene : GetScenes().All()) names.push_back(scene.name);
    return names;
}

void LoadScene::OnCreate() {
    // A loader created later replaces the earlier one.
    Instance() = this;
}

void LoadScene::Begin(int idScene) {
    Object& objChild = GetObject().Child(0);
    objChild.SetActive(true);
    txtProgress = objChild.GetInChildren<Text>();
    loadingSceneOperation = GetScenes().Load(idScene);
    // Held back here and released in `OnFrame`, so the overlay stays up while the scene loads.
    loadingSceneOperation->allowActivation = false;
    ShowProgress();
}

void LoadScene::OnFrame() {
    // Empty until `Begin` has run, so an idle loader does nothing.
    if (!loadingSceneOperation) return;
    ShowProgress();
    // The comparison is strict: at exactly the threshold the scene still waits.
    if (loadingSceneOperation->Progress() > activationProgress) loadingSceneOperation->allowActivation = true;
}

void LoadScene::ShowProgress() const {
    // A progress of 0.125 gives 12.5, which half-even rounding shows as "12%". An overlay without
    // a label is allowed.
    if (txtProgress) txtProgress->SetText(fmt::format("{}%", RoundHalfEven(loadingSceneOperation->Progress() * 100)));
}

}  // namespace vorlis
