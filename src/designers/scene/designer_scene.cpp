/*
 * Brings the vehicle designer up in stages and then drives it frame by frame. The base classes fix
 * the order of the shared work and call virtual hooks for what differs between designers: the
 * language, the windows and the camera controller. On creation the catalogue, language and sound
 * are set up before the windows are initialised, and on the first frame the sound is started
 * before the windows. Each later frame updates the console and the pointer, moves the camera and
 * then runs at most one window.
 */
#include "designers/scene/designer_scene.h"

#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "core/camera/designer_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localizators.h"
#include "designers/saving/save_load_build_controller.h"
#include "designers/scene/window_steps.h"

namespace vorlis {

void DesignerSceneInstaller::InstallSceneBindings() {
    Services().Bind(*fonePlaneButton);
    // `MakeCameraController` is virtual, so a derived installer gets its own camera controller
    // bound here while it reuses this method. `TouchOnUI` must have been bound by then.
    Services().Bind(MakeCameraController(Services().Get<TouchOnUI>()));
}

std::unique_ptr<DesignerCameraController> DesignerSceneInstaller::MakeCameraController(
    const TouchOnUI& touchOnUI) const {
    return std::make_unique<DesignerCameraController>(*mainCamera, *fonePlaneButton, touchOnUI, GetInputController());
}

void DesignerSceneStart::OnCreate() {
    consoleLog->InitConsoleLog();
    resourceLoader->LoadResources();

    LocalizationManager& localizationManager = LocalizationManager::Instance();
    // The manager is a single shared instance and needs its platform before a language can be
    // loaded.
    localizationManager.Init(*typePlatform, LocalizationManager::english);
    LoadLanguage(localizationManager);

    audioMixerInitializer->Init(*typePlatform);
    simpleAudioManager->Init();
    InitWindows();
}

void DesignerSceneStart::OnFirstFrame() {
    audioMixerInitializer->InitStart();
    StartWindows();
}

void DesignerSceneStep::OnFrame() {
    consoleLog->UpdateStatus();
    touchOnUI->UpdateStatus();
    fonePlaneButtonDesigner->UpdateStatus();
    designerCameraController->MoveCamera();
    UpdateWindow();
}

void DesignerSceneInitializer::LoadLanguage(LocalizationManager& localizationManager) {
    localizationManager.LoadLanguage("");
    // The labels are written directly after loading, as they take their texts from the language
    // that is loaded at that moment.
    simpleTextsLocalizatorController->SetLocalization();
}

void DesignerSceneInitializer::InitWindows() {
    // All three windows are initialised before `StartWindows` starts any, so one that starts can
    // count on the others' first stage.
    bodyDesignerInitializer->InitAwake();
    uiDesignerInitializer->InitAwake();
    nodeDesignerInitializer->InitAwake();
    saveBuildController->Init();
}

void DesignerSceneInitializer::StartWindows() {
    bodyDesignerInitializer->InitStart();
    uiDesignerInitializer->InitStart();
}

void DesignerSceneUpdate::UpdateWindow() {
    // The order decides if several are running: with the body and the control panel both on, only
    // the body is updated. With none on, the frame passes without a window.
    if (bodyDesignerUpdate->IsRunning()) {
        bodyDesignerUpdate->UpdateStatus();
    } else if (uiDesignerUpdate->IsRunning()) {
        uiDesignerUpdate->UpdateStatus();
    } else if (nodeDesignerUpdate->IsRunning()) {
        nodeDesignerUpdate->UpdateStatus();
    }
}

}  // namespace vorlis
