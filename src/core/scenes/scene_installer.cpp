/*
 * Fills the service container when a scene is set up: first the bindings common to all scenes,
 * then those of the derived installer. Input and platform both depend on whether the device runs
 * Android.
 */
#include "core/scenes/scene_installer.h"

#include "core/catalogue/resource_loader.h"
#include "core/input/touch_on_ui.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace vorlis {

void SceneInstaller::InstallBindings() {
    Container& services = Services();
    services.Bind(GetInputController());
    // Dereferenced unchecked, so the scene must have set `mainCamera` before this runs.
    services.Bind(*mainCamera);
    services.BindNew<ResourceLoader>(catalogue);
    services.BindNew<TouchOnUI>(GetCurrentPlatform());
    services.BindNew<TypePlatform>(GetCurrentPlatform());
    // Comes last, so that a scene's own bindings can rely on the common ones.
    InstallSceneBindings();
}

std::unique_ptr<IInputController> SceneInstaller::GetInputController() {
    if (GetPlatform().IsAndroid()) return std::make_unique<TouchInputController>();
    return std::make_unique<MouseInputController>();
}

TypePlatform SceneInstaller::GetCurrentPlatform() {
    // Whatever is not Android counts as `Editor`, a desktop build included.
    return GetPlatform().IsAndroid() ? TypePlatform::Android : TypePlatform::Editor;
}

}  // namespace vorlis
