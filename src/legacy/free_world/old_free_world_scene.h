#pragma once

#include "core/catalogue/resource_loader.h"
#include "core/localization/cvs_localization_manager.h"
#include "core/scenes/scene_installer.h"

namespace vorlis {

/// Binds the services of the earlier free world: the usual ones, and the table localiser.
class OldFreeWorldSceneInstaller : public SceneInstaller {
private:
    void InstallSceneBindings() override { Services().BindNew<CvsLocalizationManager>(); }
};

/// Loads the catalogue and starts the table localiser.
class FreeWorldSceneInitializerOld : public Component {
private:
    void OnCreate() override {
        resourceLoader->LoadResources();
        localizationManager->Init(*resourceLoader);
    }

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<CvsLocalizationManager> localizationManager{*this};
};

/// The driver of the scene's frames, which has nothing to drive.
class FreeWorldSceneUpdateOld : public Behaviour {};

}  // namespace vorlis
