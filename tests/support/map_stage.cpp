/*
 * Sets up the services, folders and resources a map needs in the driver's scene, and then moves
 * the camera on request. The constructor does it in order of need: bindings, folders, resources,
 * and the map loader last. `LookAt` runs physics steps, in which the map follows the camera.
 */
#include "support/map_stage.h"

#include "content/catalogue/game_catalogue.h"
#include "content/templates/map_environment.h"
#include "core/camera/follow_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "core/scenes/scene_installer.h"
#include "core/storage/directory_structure_system.h"
#include "engine/render/camera.h"
#include "support/driver.h"
#include "world/map/spawn_map_controller.h"

namespace vorlis {
namespace {

// Has to sit on the same object as the `SpawnMapController`, which it updates in each physics
// step.
class BackdropUpdater : public Behaviour {
    void OnPhysicsStep() override { GetObject().Require<SpawnMapController>().UpdateStatus(); }
};

}  // namespace

MapStage::MapStage(Driver& driver)
    : camera(driver.GetScene().AddObject("Camera").Add<Camera>()),
      loader(AddSpawnMapController(driver.GetScene().AddObject("Stage"))),
      driver(driver) {
    Object& stage = loader.GetObject();
    auto& installer = stage.Add<SceneInstaller>();
    installer.mainCamera = &camera;
    installer.catalogue = GameCatalogue;
    // Comes before the container is asked for services below.
    installer.InstallBindings();

    Container& services = driver.GetScene().Services();
    services.BindNew<FollowCameraController>(camera, services.Get<TouchOnUI>(), SceneInstaller::GetInputController(),
                                             stage.Add<FonePlaneButton>());
    DirectoryStructureSystem(services.Get<TypePlatform>()).InitDirectoryStructure();
    Resources().LoadResources();
    loader.Init();
    // Added after `Init`, as from then on each physics step calls into the loader.
    stage.Add<BackdropUpdater>();
}

void MapStage::LookAt(Point2 centre) {
    camera.GetTransform().SetXY(centre);
    // What moves in a physics step is drawn where it belongs only after the next.
    driver.RunSeconds(2 * Clock::stepLength);
}

void MapStage::LookAt(Point2 centre, float orthographicSize) {
    // Set before the steps that `LookAt` runs, so that the map already catches up with the new
    // size.
    camera.orthographicSize = orthographicSize;
    LookAt(centre);
}

ResourceLoader& MapStage::Resources() const {
    return driver.GetScene().Services().Get<ResourceLoader>();
}

}  // namespace vorlis
