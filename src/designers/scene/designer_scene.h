#pragma once

#include <memory>

#include "core/scenes/scene_installer.h"

namespace vorlis {

class AudioMixerInitializer;
class BodyDesignerInitializer;
class BodyDesignerUpdate;
class ConsoleLog;
class DesignerCameraController;
class FonePlaneButton;
class LocalizationManager;
class NodeDesignerInitializer;
class NodeDesignerUpdate;
class ResourceLoader;
class SaveLoadBuildController;
class SimpleAudioManager;
class SimpleTextsLocalizatorController;
class TouchOnUI;
class UiDesignerInitializer;
class UiDesignerUpdate;

/// The vehicle designer's bindings: the common ones, the `FonePlaneButton` and the `DesignerCameraController`.
class DesignerSceneInstaller : public SceneInstaller {
public:
    FonePlaneButton* fonePlaneButton = nullptr;

protected:
    void InstallSceneBindings() override;

private:
    virtual std::unique_ptr<DesignerCameraController> MakeCameraController(const TouchOnUI& touchOnUI) const;
};

/// The start-up that both designers share: the console, the catalogue, the language and the sound.
class DesignerSceneStart : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;
    AudioMixerInitializer* audioMixerInitializer = nullptr;
    SimpleAudioManager* simpleAudioManager = nullptr;
    SimpleTextsLocalizatorController* simpleTextsLocalizatorController = nullptr;

private:
    void OnCreate() final;
    void OnFirstFrame() final;
    /// Loads the stored language and has the labels written in it.
    virtual void LoadLanguage(LocalizationManager& localizationManager) = 0;
    virtual void InitWindows() = 0;
    virtual void StartWindows() = 0;

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TypePlatform> typePlatform{*this};
};

/// The frame that both designers share: the console, the pointer and the camera, and then the window.
class DesignerSceneStep : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;

private:
    void OnFrame() final;
    virtual void UpdateWindow() = 0;

    Injected<TouchOnUI> touchOnUI{*this};
    Injected<FonePlaneButton> fonePlaneButtonDesigner{*this};
    Injected<DesignerCameraController> designerCameraController{*this};
};

/// Starts the vehicle designer.
class DesignerSceneInitializer : public DesignerSceneStart {
public:
    BodyDesignerInitializer* bodyDesignerInitializer = nullptr;
    UiDesignerInitializer* uiDesignerInitializer = nullptr;
    NodeDesignerInitializer* nodeDesignerInitializer = nullptr;
    SaveLoadBuildController* saveBuildController = nullptr;

private:
    void LoadLanguage(LocalizationManager& localizationManager) override;
    void InitWindows() override;
    void StartWindows() override;
};

/// Runs the first of the vehicle designer's three windows that is shown.
class DesignerSceneUpdate : public DesignerSceneStep {
public:
    BodyDesignerUpdate* bodyDesignerUpdate = nullptr;
    UiDesignerUpdate* uiDesignerUpdate = nullptr;
    NodeDesignerUpdate* nodeDesignerUpdate = nullptr;

private:
    void UpdateWindow() override;
};

}  // namespace vorlis
