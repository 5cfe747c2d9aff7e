#pragma once

#include <exception>

#include "core/scenes/scene_installer.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AudioMixerInitializer;
class ConsoleLog;
class MenuAudioChangeVolumeController;
class ResourceLoader;
class SelectLanguageController;
class SelectMapController;
class SimpleAudioManager;
class SimpleTextsLocalizatorController;
class TouchOnUI;

/// The menu's bindings: the common ones and the `CareerFileHandlerService`.
class MenuSceneInstaller : public SceneInstaller {
private:
    void InstallSceneBindings() override;
};

/// Prepares the player's folders and starts the menu's controllers, in order.
class MenuSceneInitializer : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;
    AudioMixerInitializer* audioMixerInitializer = nullptr;
    MenuAudioChangeVolumeController* menuAudioChangeVolumeController = nullptr;
    SimpleAudioManager* simpleAudioManager = nullptr;
    SelectMapController* selectMapController = nullptr;
    SelectLanguageController* selectLanguageController = nullptr;
    SimpleTextsLocalizatorController* simpleTextsLocalizatorController = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void PrepareFiles() const;
    void InitControllers() const;
    void Report(const std::exception& error) const;

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TypePlatform> platform{*this};
    bool initialised = false;
};

/// Drives the menu's frame.
class MenuSceneUpdate : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;

private:
    void OnFrame() override;

    Injected<TouchOnUI> touchOnUI{*this};
};

}  // namespace vorlis
