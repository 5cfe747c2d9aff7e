#pragma once

#include "designers/scene/designer_scene.h"

namespace vorlis {

class CameraSizeFrameMoveController;
class MapDesignerInitializer;
class MapDesignerUpdate;
class MapSkyController;
class SpriteRenderer;

/// The map designer's bindings: a camera controller for a map's distances, and the `MapSkyController`.
class MapDesignerSceneInstaller : public DesignerSceneInstaller {
public:
    SpriteRenderer* skySpriteRenderer = nullptr;

private:
    void InstallSceneBindings() override;
    std::unique_ptr<DesignerCameraController> MakeCameraController(const TouchOnUI& touchOnUI) const override;
};

/// Starts the map designer.
class MapDesignerSceneInitializer : public DesignerSceneStart {
public:
    MapDesignerInitializer* mapDesignerInitializer = nullptr;

private:
    void LoadLanguage(LocalizationManager& localizationManager) override;
    void InitWindows() override;
    void StartWindows() override;
};

/// Runs the map designer's sky, its one window and the frame that follows the camera.
class MapDesignerSceneUpdate : public DesignerSceneStep {
public:
    MapDesignerUpdate* mapDesignerUpdate = nullptr;
    CameraSizeFrameMoveController* cameraSizeFrameMoveController = nullptr;

private:
    void UpdateWindow() override;

    Injected<MapSkyController> mapSkyController{*this};
};

}  // namespace vorlis
