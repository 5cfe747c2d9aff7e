/*
 * Runs the save panel for any designer: it names and writes saves, lists them, keeps the pick and
 * puts stored parts back into a window. A save goes through `Gather`, which asks the derived class
 * for the contents, then through `FreeSaveName` to the file service, and ends with the lists made
 * anew. The pick is kept as a plain name, shared by loading and deleting. `Init` has to come
 * first, because the file service and both lists do not exist before it.
 */
#include "designers/saving/save_panel_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/storage/file_names.h"
#include "core/string_tools.h"
#include "designers/paint/picture_files.h"
#include "designers/paint/select_icone_controller.h"
#include "designers/scene/window_controllers.h"
#include "designers/tools/layer_change_controller.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void SavePanelController::Init() {
    // The service is fetched by platform and `folder`, so `folder` must be set before this runs.
    saveDataFileHandlerService = &GetScene().Services().GetOrNew<SaveDataFileHandlerService>(*platform, folder);
    saveBuildView.emplace(templateUiItem, *spawnTrans);
    shippedView.emplace(templateUiItem, *shippedSpawnTrans);
}

void SavePanelController::SaveBuild() {
    const std::string& name = InputFieldNameNewBuild->GetText();
    if (name.empty()) return Report("Saving_NeedsName", name, true);
    SaveBuild(name);
}

void SavePanelController::SaveBuild(std::string_view name) {
    const SaveContents contents = Gather();
    const std::string saveName = FreeSaveName(name);
    if (saveDataFileHandlerService->CreateSave(saveName, selectIconeController->GetIcone(), contents.textures,
                                               contents.json, TypeFolder::Custom, false)) {
        Report("Saving_Saved", saveName, false);
    } else {
        // A failed save whose name cannot be a file name gets a message of its own, since the
        // player can mend that by typing another.
        Report(IsSafeFileName(saveName) ? "Saving_Failed" : "Saving_BadName", saveName, true);
    }
    UpdateView();
}

void SavePanelController::AutoSave() {
    // Tested before `Gather`, so an emptied designer neither overwrites the last auto save nor has
    // its pictures renamed.
    if (!HasParts()) return;
    const SaveContents contents = Gather();
    if (!saveDataFileHandlerService->ReplaceSave(autoSaveName, selectIconeController->GetIcone(), contents.textures,
                                                 contents.json)) {
        // The scene is ending, and its dialogs with it.
        ConsoleLog::WriteLogWarning(Localize("Saving_AutoSaveFailed"));
        ConsoleLog::OpenSoon();
    }
    UpdateView();
}

void SavePanelController::UpdateView() {
    // Both lists share one handler, so a pick in either replaces the pick made in the other.
    const auto pick = [this](const std::string& name) { SelectBuild(name); };
    saveBuildView->UpdateBuildList(SaveNames(TypeFolder::Custom), pick);
    shippedView->UpdateBuildList(SaveNames(TypeFolder::Base), pick);
    listChanged.Emit();
}

void SavePanelController::SelectBuild(const std::string& name) {
    selectBuild = name;
    listChanged.Emit();
}

bool SavePanelController::CanDeleteSelectBuild() const {
    // The names are read afresh on each call. A name that only a shipped save bears, or one whose
    // save has gone since, gives false.
    return Contains(SaveNames(TypeFolder::Custom), selectBuild);
}

void SavePanelController::UpdateDeleteInfo() const {
    textDestroyInfo->SetText(
        LocalizationManager::InsertValue(Localize("Panel_Delete_Info"), "name", NameInDeleteInfo()));
}

void SavePanelController::DeleteSelectBuild() {
    // The pick is cleared before the deletion, so whoever hears `listChanged` from `UpdateView`
    // already finds it empty; it stays empty if the deletion fails. The string that `exchange`
    // returns lives until the call ends, which keeps the view of the name valid.
    if (!selectBuild.empty()) DeleteBuild(std::exchange(selectBuild, ""));
}

void SavePanelController::DeleteBuild(std::string_view name) {
    const bool deleted = saveDataFileHandlerService->DeleteSave(name);
    UpdateView();
    if (!deleted) Report("Saving_DeleteFailed", name, true);
}

std::string SavePanelController::GetFormattedTime() {
    const TimeOfDay now = GetPlatform().LocalTime();
    // Five past nine and seven seconds gives "09_05_07". Colons would not do, as the text goes
    // into save names and Windows forbids them in file names.
    return fmt::format("{0:02}_{1:02}_{2:02}", now.hour, now.minute, now.second);
}

void SavePanelController::SubstituteObjs(const WindowControllers& window, Records records, int spawnOrder) {
    SpawnDetailEditorController& roster = *window.spawnDetailEditorController;
    // The selection is dropped while its parts still exist, before the roster is emptied.
    window.selectDetailController->UnselectAll();
    roster.RemoveAllDetails();
    roster.SetCurrentSpawnOrder(std::max(spawnOrder, 1));
    // All ids are passed before the first part is spawned, so a twin that needs a fresh id cannot
    // take one that a later record still claims. With a stored counter of 3 and the ids 2, 5, 5,
    // 6, the counter is already past 6 when the second 5 is reached.
    for (const auto& record : records) roster.RaiseSpawnOrderPast(record->OrderDetail);
    for (const auto& record : records) {
        // The first record with an id keeps it, and later ones with the same id come in as
        // duplicates.
        if (!roster.GetDetailByOrder(record->OrderDetail)) {
            roster.SpawnDetailByData(*record);
        } else if (const DetailItemInEditor twin = roster.SpawnDetailDuplicate(*record)) {
            // Pasted in by hand. Under a repeated id it would have no node panel, and the world would leave it out.
            twin.transform->SetLocalPosition(record->Position.GetVector3());
        }
    }

    // Nothing could be raised or lowered in a stack with depths set by hand, or with the gap of a part left out.
    window.layerChangeController->NormalizePositions();
    // Made last, so the backup holds the parts with their depths already evened out.
    window.backUpController->MakeBackup(roster.GetAllDetails(), true);
}

SaveContents SavePanelController::Gather() {
    // Comes before the recording, so that `GatherContents` meets picture names that are already
    // distinct.
    MakePictureNamesDistinct(GetScene());
    return GatherContents();
}

bool SavePanelController::CheckBuildCanBeLoad() const {
    if (!selectBuild.empty()) return true;
    ConsoleLog::WriteLogError("SelectBuild is null", "SaveBuildController");
    Report("Saving_PickFirst", "", true);
    return false;
}

std::vector<std::string> SavePanelController::SaveNames(TypeFolder area) const {
    // A folder that does not exist yet counts as an empty list and is not searched.
    if (!IsFolder(saveDataFileHandlerService->GetSavePath(area))) return {};
    return saveDataFileHandlerService->GetAllSavesName(area);
}

std::string SavePanelController::FreeSaveName(std::string_view wanted) const {
    // A shipped save would hide the player's of the same name for good.
    const std::vector<std::string> own = SaveNames(TypeFolder::Custom);
    const std::vector<std::string> shipped = SaveNames(TypeFolder::Base);
    const auto isTaken = [&](std::string_view name) { return Contains(own, name) || Contains(shipped, name); };

    // Only the test is trimmed: a free name is returned with its outer spaces. A field of nothing
    // but spaces passes the check for an empty name in `SaveBuild` and ends up here as blank.
    const bool blank = Trim(wanted).empty();
    if (!blank && !isTaken(wanted)) return std::string(wanted);
    const std::string timed = fmt::format("{} {}", blank ? "Build" : wanted, GetFormattedTime());
    std::string name = timed;
    // If "Tank" is taken at 09:05:07, "Tank 09_05_07" is tried, then "Tank 09_05_07 (2)", then
    // "(3)", until one is free in both lists. A blank name starts from "Build 09_05_07".
    for (int number = 2; isTaken(name); ++number) name = fmt::format("{} ({})", timed, number);
    return name;
}

void SavePanelController::Report(std::string_view key, std::string_view name, bool failed) const {
    reported.Emit(LocalizationManager::InsertValue(Localize(key), "name", name), failed);
}

}  // namespace vorlis
