#pragma once

#include "core/scenes/scene_installer.h"

namespace vorlis {

class AudioMixerInitializer;
class ConsoleLog;
class FollowCameraController;
class FonePlaneButton;
class GameSelectBuildController;
class ResourceLoader;
class SimpleAudioManager;
class SpawnBuildController;
class SpawnMapController;
class SpawnWindowPartElementController;
class TouchOnUI;

/// Adds the background plane and the camera that follows a vehicle to the services of every scene.
class WorldSceneInstaller : public SceneInstaller {
public:
    FonePlaneButton* fonePlaneButtonDesigner = nullptr;

private:
    void InstallSceneBindings() override;
};

/// Starts the world's controllers, and at the first frame brings in the map and the vehicle chosen in the menu.
/// If either cannot be had, the console opens to say why.
class WorldSceneInitializer : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;
    AudioMixerInitializer* audioMixerInitializer = nullptr;
    SimpleAudioManager* simpleAudioManager = nullptr;
    SpawnBuildController* spawnBuildController = nullptr;
    GameSelectBuildController* gameSelectBuildController = nullptr;
    SpawnWindowPartElementController* spawnWindowPartElementController = nullptr;
    SpawnMapController* spawnMapController = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool LoadChosenSaves() const;

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TypePlatform> platform{*this};
};

/// Runs the world's controllers in a fixed order, every frame and every physics step.
class WorldSceneUpdate : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;
    GameSelectBuildController* gameSelectBuildController = nullptr;
    SpawnMapController* spawnMapController = nullptr;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    Injected<TouchOnUI> touchOnUI{*this};
    Injected<FonePlaneButton> fonePlaneButtonDesigner{*this};
    Injected<FollowCameraController> followCameraController{*this};
};

}  // namespace vorlis
