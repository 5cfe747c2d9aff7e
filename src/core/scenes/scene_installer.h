#pragma once

#include <memory>

#include "core/catalogue/catalogue.h"
#include "core/input/input_controller.h"
#include "core/storage/application_path.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;

/// Binds what every scene has: `IInputController`, `Camera`, `ResourceLoader`, `TouchOnUI` and `TypePlatform`.
/// A scene's own installer adds the rest in `InstallSceneBindings`.
class SceneInstaller : public Installer {
public:
    Camera* mainCamera = nullptr;
    CatalogueSource catalogue;

    void InstallBindings() final;

    /// A new controller for this device. Each camera controller gets one of its own.
    static std::unique_ptr<IInputController> GetInputController();
    static TypePlatform GetCurrentPlatform();

private:
    /// Runs once the common bindings are in `Services()`.
    virtual void InstallSceneBindings() {}
};

}  // namespace vorlis
