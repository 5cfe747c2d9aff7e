#pragma once

#include "content/catalogue/game_catalogue.h"
#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "core/console/console_log.h"
#include "core/input/fone_plane_button.h"
#include "core/localization/text_localizators.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vorlis {

class Ui;

/// What every scene has. The scene's own initializer starts these, and its update driver runs them.
struct SceneBasics {
    Camera& camera;
    ConsoleLog& consoleLog;
    AudioMixerInitializer& audioMixerInitializer;
    SimpleAudioManager& simpleAudioManager;
    SimpleTextsLocalizatorController& captions;

    /// Adds the scene's kind of `SceneInstaller`, given the camera and the game's catalogue.
    template <class T>
    T& AddInstaller() const {
        auto& installer = camera.GetScene().AddObject("Installer").Add<T>();
        installer.mainCamera = &camera;
        installer.catalogue = GameCatalogue;
        return installer;
    }
};

/// Adds a camera, the console window, the loading overlay, the mixer and the interface's sounds.
SceneBasics AddSceneBasics(Scene& scene);

/// Adds the buttons that lead to the menu and open the console, with which a top bar begins.
void AddMenuAndConsoleButtons(const Ui& row, ConsoleLog& console);

/// Adds the plane that takes every press which no widget and no listening collider does.
FonePlaneButton& AddBackgroundPlane(Scene& scene);

/// Adds the faint grid behind an editor's parts.
void AddMetreGrid(Scene& scene);

}  // namespace vorlis
