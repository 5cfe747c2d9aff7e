/*
 * Fits the shared designer start-up and frame to the map: it supplies another camera controller,
 * binds the sky, and fills the hooks with the map's single window. The base classes decide when
 * each hook runs.
 */
#include "designers/scene/map_designer_scene.h"

#include "core/camera/designer_camera_controller.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localizators.h"
#include "designers/map/camera_readouts.h"
#include "designers/scene/window_steps.h"
#include "world/backdrop/map_sky_controller.h"

namespace vorlis {

void MapDesignerSceneInstaller::InstallSceneBindings() {
    // The base method calls `MakeCameraController` virtually, so it already binds the map's
    // version. Leaving this call out would lose the button and the camera controller.
    DesignerSceneInstaller::InstallSceneBindings();
    Services().BindNew<MapSkyController>(*skySpriteRenderer, *mainCamera);
}

std::unique_ptr<DesignerCameraController> MapDesignerSceneInstaller::MakeCameraController(
    const TouchOnUI& touchOnUI) const {
    return std::make_unique<MapDesignerCameraController>(*mainCamera, *fonePlaneButton, touchOnUI,
                                                         GetInputController());
}

void MapDesignerSceneInitializer::LoadLanguage(LocalizationManager& localizationManager) {
    // Subscribed before the load, so that the labels hear of the language that is loaded next. The
    // vehicle designer writes its labels after loading instead.
    simpleTextsLocalizatorController->SubscribeToLocalization();
    localizationManager.LoadLanguage("");
}

void MapDesignerSceneInitializer::InitWindows() {
    mapDesignerInitializer->InitAwake();
}

void MapDesignerSceneInitializer::StartWindows() {
    mapDesignerInitializer->InitStart();
}

void MapDesignerSceneUpdate::UpdateWindow() {
    // The base class has moved the camera by now, so the sky and the frame both work from this
    // frame's view. There is no test for a running window, as the map has just one.
    mapSkyController->UpdateStatus();
    mapDesignerUpdate->UpdateStatus();
    cameraSizeFrameMoveController->UpdatePos();
}

}  // namespace vorlis
