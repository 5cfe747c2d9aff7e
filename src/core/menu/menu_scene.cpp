#include "core/menu/menu_scene.h"

#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/input/touch_on_ui.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localizators.h"
#include "core/menu/menu_audio_change_volume_controller.h"
#include "core/menu/select_language_controller.h"
#include "core/menu/select_map_controller.h"
#include "core/storage/basic_file_filling_system.h"
#include "core/storage/career_file_handler_service.h"
#include "core/storage/directory_structure_system.h"

namespace vorlis {

void MenuSceneInstaller::InstallSceneBindings() {
    Services().BindNew<CareerFileHandlerService>(GetCurrentPlatform(), ApplicationPath::careerFolder);
}

void MenuSceneInitializer::OnCreate() {
    consoleLog->InitConsoleLog();
    try {
        PrepareFiles();
        InitControllers();
    } catch (const std::exception& error) {
        Report(error);
        throw;
    }
    initialised = true;
}

void MenuSceneInitializer::PrepareFiles() const {
    try {
        DirectoryStructureSystem(*platform).InitDirectoryStructure();
        // A shipped save that could not be written has been reported, but not thrown.
        if (!BasicFileFillingSystem(*platform, *resourceLoader).VerifyFiles()) {
            consoleLog->ActiveConsoleWindowButtonUseButton();
        }
    } catch (const std::system_error& error) {
        // A full or read-only disk must not keep the player from the saves that are already on it.
        Report(error);
    }
}

void MenuSceneInitializer::InitControllers() const {
    audioMixerInitializer->Init(*platform);
    menuAudioChangeVolumeController->Init();

    LocalizationManager& localizationManager = LocalizationManager::Instance();
    localizationManager.Init(*platform, LocalizationManager::english);
    simpleTextsLocalizatorController->SubscribeToLocalization();
    localizationManager.LoadLanguage("");
    simpleTextsLocalizatorController->SetLocalization();
    selectLanguageController->Init();

    resourceLoader->LoadResources();
    simpleAudioManager->Init();
    selectMapController->Init();
}

void MenuSceneInitializer::Report(const std::exception& error) const {
    ConsoleLog::WriteLogError(error.what(), "MenuSceneInitializer");
    consoleLog->ActiveConsoleWindowButtonUseButton();
}

void MenuSceneInitializer::OnFirstFrame() {
    if (!initialised) return;
    audioMixerInitializer->InitStart();
    menuAudioChangeVolumeController->InitStart();
    selectLanguageController->InitStart();
    try {
        selectMapController->LoadLists();
    } catch (const std::system_error& error) {
        Report(error);
    }
}

void MenuSceneUpdate::OnFrame() {
    consoleLog->UpdateStatus();
    touchOnUI->UpdateStatus();
}

}  // namespace vorlis
