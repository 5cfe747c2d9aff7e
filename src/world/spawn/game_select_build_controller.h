#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "world/spawn/game_airplane_build.h"

namespace vorlis {

class Camera;
class FollowCameraController;
class SpawnWindowPartElementController;

/// Owns the vehicles in the world, knows which of them the player is in, and ticks the nodes of those near the camera.
class GameSelectBuildController : public Component {
public:
    /// A build this far from the camera along either axis is frozen.
    static constexpr double renderDistance = 500;

    SpawnWindowPartElementController* spawnWindowPartElementController = nullptr;
    /// A build has entered the world: it is registered and its nodes have started.
    Signal<const GameAirplaneBuild&> buildAdded;

    /// Also starts its nodes.
    void AddBuild(GameAirplaneBuild gameBuild);
    /// Gives the build the camera, the control panel and the window-part buttons.
    void SelectBuild(std::string_view name);
    /// The selected build cannot be destroyed.
    void DestroyBuild(std::string_view name);

    /// None until a build has been spawned.
    const GameAirplaneBuild* GetSelectBuild() const { return selectBuild; }
    std::vector<std::string> GetAllBuiuldNames() const;

    // For every frame.
    void UpdateAllBuildsNodes();
    void UpdateBuildCanvasScale() const;
    // For every physics step.
    void UpdateBuildCanvasPosition() const;
    void FixedUpdateAllBuildsNodes() const;

    bool BuildCanRender(const Transform& build) const;

private:
    Injected<FollowCameraController> followCameraController{*this};
    Injected<Camera> mainCamera{*this};

    std::list<GameAirplaneBuild> gameBuilds;  ///< in the order they were spawned
    GameAirplaneBuild* selectBuild = nullptr;
};

}  // namespace vorlis
