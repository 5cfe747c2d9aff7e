/*
 * Sets up the world scene and drives it. The installer binds the camera controller, the
 * initializer prepares the services on creation and loads the chosen map and vehicle on the first
 * frame, and WorldSceneUpdate calls the controllers in a fixed order, some per frame and some per
 * physics step. The choice itself comes from GameCashDataInstance.
 */
#include "world/scene/world_scene.h"

#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "core/camera/follow_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "core/scenes/game_cash_data_instance.h"
#include "world/map/spawn_map_controller.h"
#include "world/panel/spawn_window_part_element_controller.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {

void WorldSceneInstaller::InstallSceneBindings() {
    Container& services = Services();
    services.Bind(*fonePlaneButtonDesigner);
    services.BindNew<FollowCameraController>(*mainCamera, services.Get<TouchOnUI>(), GetInputController(),
                                             *fonePlaneButtonDesigner);
}

void WorldSceneInitializer::OnCreate() {
    consoleLog->InitConsoleLog();
    audioMixerInitializer->Init(*platform);
    simpleAudioManager->Init();
    resourceLoader->LoadResources();
    spawnMapController->Init();
    spawnBuildController->Init();
    // Creates the button view that SwitchWindowsPart dereferences, so it has to run before that is
    // called for a build.
    spawnWindowPartElementController->Init();
}

void WorldSceneInitializer::OnFirstFrame() {
    audioMixerInitializer->InitStart();
    if (!LoadChosenSaves()) consoleLog->ActiveConsoleWindowButtonUseButton();
}

bool WorldSceneInitializer::LoadChosenSaves() const {
    const GameCashDataInstance& choice = GameCashDataInstance::Instance();
    if (choice.freeWorldSelectMap.empty() || choice.freeWorldSelectAircraft.empty()) {
        ConsoleLog::WriteLogError("Choose a vehicle and a map in the menu first", "WorldSceneInitializer");
        return false;
    }
    // The map goes first because the vehicle is placed at its spawn point, which is (0, 0) until a
    // map is loaded. If the map fails, no vehicle is spawned.
    if (!spawnMapController->LoadMap(choice.freeWorldSelectMap)) return false;
    spawnBuildController->SpawnBuild(choice.freeWorldSelectAircraft, MakeLocalBuildName(choice.freeWorldSelectAircraft),
                                     spawnMapController->SpawnPosBuild());
    // Success is read from the selection: with no build selected after SpawnBuild, the load counts
    // as failed.
    return gameSelectBuildController->GetSelectBuild() != nullptr;
}

void WorldSceneUpdate::OnFrame() {
    consoleLog->UpdateStatus();
    touchOnUI->UpdateStatus();
    fonePlaneButtonDesigner->UpdateStatus();
    followCameraController->MoveOffset();
    gameSelectBuildController->UpdateAllBuildsNodes();
    gameSelectBuildController->UpdateBuildCanvasScale();
}

void WorldSceneUpdate::OnPhysicsStep() {
    // The camera moves before the map's UpdateStatus, which sets the backdrop by the camera; the
    // other way round the backdrop would trail it by one step.
    followCameraController->MoveCamera();
    gameSelectBuildController->UpdateBuildCanvasPosition();
    spawnMapController->UpdateStatus();
    gameSelectBuildController->FixedUpdateAllBuildsNodes();
}

}  // namespace vorlis
