#include "core/menu/select_map_controller.h"

#include "core/console/console_log.h"
#include "core/scenes/game_cash_data_instance.h"
#include "core/scenes/load_scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

/// Reads the save afresh. When that fails the console opens on the error: the choice stays as it was, and nothing
/// else would show that the press was heard.
std::optional<SaveItemData> Read(SaveDataFileHandlerService& saves, const std::string& name) {
    std::optional<SaveItemData> save = saves.GetSaveData(name, TypeFolder::Custom);
    if (!save) ConsoleLog::OpenSoon();
    return save;
}

void Show(const SaveItemData& save, Image& icon, Text& name) {
    icon.sprite = save.IconTexture ? std::make_shared<Sprite>(save.IconTexture) : nullptr;
    name.SetText(save.SaveName);
}

}  // namespace

void SelectMapController::Init() {
    freeWorldItemSelectorViewAirplanes.emplace(templateUiitem, *spawnItemsPerentAirplanes, audioButtonKey);
    freeWorldItemSelectorViewMaps.emplace(templateUiitem, *spawnItemsPerentMaps, audioButtonKey);
    saveDataFileHandlerServiceAirplanes.emplace(*platform, ApplicationPath::aircraftsFolder);
    saveDataFileHandlerServiceMap.emplace(*platform, ApplicationPath::mapsFolder);
}

void SelectMapController::LoadLists() {
    freeWorldItemSelectorViewAirplanes->UpdateBuildList(
        saveDataFileHandlerServiceAirplanes->GetAllSavesName(TypeFolder::All),
        [this](const std::string& name) { SelectBuildAirplane(name); });
    freeWorldItemSelectorViewMaps->UpdateBuildList(saveDataFileHandlerServiceMap->GetAllSavesName(TypeFolder::All),
                                                   [this](const std::string& name) { SelectBuildMap(name); });
}

void SelectMapController::SelectBuildAirplane(const std::string& name) {
    const std::optional<SaveItemData> save = Read(*saveDataFileHandlerServiceAirplanes, name);
    if (!save) return;
    Show(*save, *imageSelectIconeAirplane, *nameSaveAirplane);
    selectBuildAirplane = GameCashDataInstance::Instance().freeWorldSelectAircraft = name;
    selectionChanged.Emit();
}

void SelectMapController::SelectBuildMap(const std::string& name) {
    const std::optional<SaveItemData> save = Read(*saveDataFileHandlerServiceMap, name);
    if (!save) return;
    Show(*save, *imageSelectIconeMap, *nameSaveMap);
    descriptionSaveMap->SetText(save->Description);
    selectBuildMap = GameCashDataInstance::Instance().freeWorldSelectMap = name;
    selectionChanged.Emit();
}

void SelectMapController::LoadFreeWorld() const {
    if (CanStart()) {
        LoadScene::Load(SceneIds::world);
    } else {
        ConsoleLog::WriteLog(
            "[red:The scene cannot be loaded because the [cyan:Airplane] or [cyan:Map] is not selected!]");
    }
}

}  // namespace vorlis
