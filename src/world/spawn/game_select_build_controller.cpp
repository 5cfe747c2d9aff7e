/*
 * Keeps the builds of the world in a list and points at the selected one inside it. A build comes
 * in through AddBuild, which starts its nodes and announces it, and SelectBuild then finds it by
 * name and turns the panel, camera and window buttons over to it. Each frame decides by distance
 * which builds run, and the physics steps follow that decision until the next frame changes it.
 */
#include "world/spawn/game_select_build_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/camera/follow_camera_controller.h"
#include "core/console/console_log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "world/panel/spawn_window_part_element_controller.h"

namespace vorlis {
namespace {

// Sets the flag that gates the node ticks together with the physics simulation, so that a frozen
// build neither ticks nor moves.
void SetRunning(GameAirplaneBuild& build, bool running) {
    build.SetRender(running);
    build.rb2.simulated = running;
    ConsoleLog::WriteLog(running ? fmt::format("Build '[cyan:{}]' [green:render resumed]", build.name)
                                 : fmt::format("Build '[cyan:{}]' [red:render stopped]", build.name));
}

}  // namespace

void GameSelectBuildController::AddBuild(GameAirplaneBuild gameBuild) {
    // A list element keeps its address while others are added or erased, which selectBuild relies
    // on. Listeners get the stored element, since the argument has been moved from.
    gameBuilds.push_back(std::move(gameBuild));
    gameBuilds.back().nodeDependenciesBlock.StartNodes();
    buildAdded.Emit(gameBuilds.back());
}

void GameSelectBuildController::SelectBuild(std::string_view name) {
    const auto found = std::ranges::find(gameBuilds, name, &GameAirplaneBuild::name);
    if (found == gameBuilds.end()) {
        ConsoleLog::WriteLogError(name.empty() ? "Build: [cyan:null] was not found or does not exist"
                                               : fmt::format("Build: [cyan:{}] was not found or does not exist", name),
                                  "GameSelectBuildController");
        return;
    }
    // The old panel is hidden before the pointer moves on, as nothing else here would hide it
    // later. An unknown name has returned by now and leaves the selection as it was.
    if (selectBuild) selectBuild->uiObject.SetActive(false);
    selectBuild = &*found;
    selectBuild->uiObject.SetActive(true);
    // The panel was left where the camera last stood, and would be seen flying in from there.
    UpdateBuildCanvasPosition();
    followCameraController->SelectTraget(selectBuild->bodyObject.GetTransform(), selectBuild->rb2);
    followCameraController->ResetOffset();
    spawnWindowPartElementController->SwitchWindowsPart(*selectBuild);
    ConsoleLog::WriteLog(
        fmt::format("GameSelectBuildController: [green:Successful] switch to build Build: [cyan:{}]", name));
}

void GameSelectBuildController::DestroyBuild(std::string_view name) {
    // Searches from the newest build back and passes over the selected one, so selectBuild never
    // points at an erased element.
    const auto found = std::find_if(gameBuilds.rbegin(), gameBuilds.rend(), [&](const GameAirplaneBuild& build) {
        return build.name == name && &build != selectBuild;
    });
    if (found == gameBuilds.rend()) return;
    found->mainObject.Destroy();
    ConsoleLog::WriteLog(fmt::format("GameBuild [cyan:'{}'] was successfully destroy", name));
    // The base of a reverse iterator lies one element further on, so stepping back from it gives
    // the build that was found.
    gameBuilds.erase(std::prev(found.base()));
}

std::vector<std::string> GameSelectBuildController::GetAllBuiuldNames() const {
    std::vector<std::string> names;
    for (const GameAirplaneBuild& build : gameBuilds) names.push_back(build.name);
    return names;
}

void GameSelectBuildController::UpdateAllBuildsNodes() {
    for (GameAirplaneBuild& build : gameBuilds) {
        const bool near = BuildCanRender(build.bodyObject.GetTransform());
        // Only a change of state is acted on, which keeps the log to one line per crossing. A
        // build that comes back into range ticks in the same frame.
        if (near != build.IsRender()) SetRunning(build, near);
        if (near) build.nodeDependenciesBlock.UpdateNodes();
    }
}

void GameSelectBuildController::UpdateBuildCanvasScale() const {
    if (selectBuild) selectBuild->stretchOnCameraCustomCanvas.UpdateScale();
}

void GameSelectBuildController::UpdateBuildCanvasPosition() const {
    if (selectBuild) selectBuild->stretchOnCameraCustomCanvas.UpdatePosition();
}

void GameSelectBuildController::FixedUpdateAllBuildsNodes() const {
    for (const GameAirplaneBuild& build : gameBuilds) {
        if (build.IsRender()) build.nodeDependenciesBlock.FixedUpdateNodes();
    }
}

bool GameSelectBuildController::BuildCanRender(const Transform& build) const {
    // Each axis is tested by itself, so the range is a square: a build 400 off on both axes runs,
    // while one exactly 500 off on either is frozen.
    const Point2 distance = glm::abs(mainCamera->GetTransform().XY() - build.XY());
    return distance.x < renderDistance && distance.y < renderDistance;
}

}  // namespace vorlis
