/*
 * Fills the spawn list from the catalogue, spawns parts from it or from saved records, and hands
 * look-ups and removals to `SpawnDetailEditorModel`. Clicking a row arms its entry, and
 * `UpdateStatus` spawns that entry once the pointer is clear of the list. `Init` creates the model
 * and the view, so it has to run before `InitStart` and everything else that uses them. Changes to
 * the parts only set a flag, which `OnLateFrame` turns into one mass update and one signal. The
 * two derived rosters replace just the catalogue calls.
 */
#include "designers/window/spawn_detail_editor_controller.h"

#include <limits>
#include <stdexcept>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "core/localization/localization_manager.h"
#include "core/storage/save_data_file_handler_service.h"
#include "core/widgets/drop_down_controllers.h"
#include "designers/readouts/description_window_controller.h"
#include "designers/readouts/total_mass_controller.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace vorlis {

template <class Family, class Entry>
void SpawnDetailEditorController::StartFilter(std::vector<const Entry*> (ResourceLoader::*all)() const,
                                              std::vector<const Entry*> (ResourceLoader::*ofFamily)(Family) const) {
    // Captures by value because the filter goes on using it after `StartFilter` has returned and
    // its parameters are gone.
    const auto show = [this, all, ofFamily](Family family) {
        const ResourceLoader& catalogue = *resourceLoader;
        const std::vector<const Entry*> entries =
            family == Family::All ? (catalogue.*all)() : (catalogue.*ofFamily)(family);
        // The braces build a new vector of `IDetailInfo` pointers, since a vector of `Entry`
        // pointers does not convert to one.
        OnTypeDetailSelected({entries.begin(), entries.end()});
    };
    auto filter = std::make_unique<DropDownListController<Family>>(*dropdown, show);
    filter->InitStart();
    dropDownListController = std::move(filter);
    show(Family::All);
}

void SpawnDetailEditorController::Init() {
    // One service for the whole scene: it looks for a part's pictures first in the save that it has just read.
    auto& dataFileHandlerService = GetScene().Services().GetOrNew<SaveDataFileHandlerService>(*platform, folder);
    // The factory has to come first, because the model's setup below dereferences this optional.
    initDetailFactory.emplace(dataFileHandlerService, *mainCamera);
    spawnDetailView.emplace(*perentTransSpawnUi, rowTemplate);
    spawnDetailEditorModel.emplace(SpawnDetailEditorModel::Setup{*inputController, *mainCamera, *resourceLoader,
                                                                 *initDetailFactory, *perentTransSpawnDetail,
                                                                 *selectDetailController, spawnOffset});
}

void SpawnDetailEditorController::InitStart() {
    StartFilter(&ResourceLoader::GetAllDetailsInfoWorld, &ResourceLoader::GetDetailInfoWorldByType);
}

void SpawnDetailEditorController::UpdateStatus() {
    // Letting go of the pointer disarms the entry, so a drag that ends inside the list spawns
    // nothing.
    if (inputController->GetInputCount() < 1) selectDetailInfo = nullptr;
    if (!selectDetailInfo || touchOnUI->UIStatus()) return;
    // On a screen 1920 wide the list ends at 1920 / 7.68 = 250. A pointer at exactly 250 still
    // counts as inside it.
    if (inputController->GetInputPosition().x <= static_cast<float>(GetScreen().Width()) / listWidthDivisor) return;

    // The exchange disarms the entry as it is used. Otherwise the next call, with the pointer
    // still down, would spawn another part.
    const DetailItemInEditor item = spawnDetailEditorModel->SpawnDetail(*std::exchange(selectDetailInfo, nullptr));
    fonePlaneButton->SetStatus(false);
    // Comes before `MakeBackup(true)`, which records the in-hand set, so that the new part is in
    // hand by then.
    selectDetailController->SelectDetailInLast(item);
    backUpController->MakeBackup(true);
    UpdateMassView();
}

DetailItemInEditor SpawnDetailEditorController::SpawnDetailDuplicate(const DetailData& record) {
    return Spawn(&SpawnDetailEditorModel::SpawnDetailDuplicate, record);
}

DetailItemInEditor SpawnDetailEditorController::SpawnDetailByData(const DetailData& record) {
    return Spawn(&SpawnDetailEditorModel::SpawnDetailByData, record);
}

bool SpawnDetailEditorController::SetDetailData(const DetailData& record) {
    // Goes by the id alone. If no part has it, nothing is spawned or changed, and the caller has
    // to bring the part back by other means.
    const DetailItemInEditor item = GetDetailByOrder(record.OrderDetail);
    if (!item) return false;
    item.detail->SetDetail(record, *resourceLoader);
    UpdateMassView();
    return true;
}

void SpawnDetailEditorController::RemoveDetail(const Transform& transform) {
    spawnDetailEditorModel->RemoveDetail(&transform);
    UpdateMassView();
}

void SpawnDetailEditorController::RemoveAllDetails() {
    spawnDetailEditorModel->RemoveAllDetails();
    UpdateMassView();
}

std::vector<Transform*> SpawnDetailEditorController::GetAllTransforms() const {
    return TransformsOf(GetAllDetails());
}

void SpawnDetailEditorController::RaiseSpawnOrderPast(int order) {
    if (order < GetCurrentSpawnOrder()) return;
    // With the counter at 5, an order of 8 moves it to 9, while an order of 3 has already returned
    // above. The largest `int` is stored as it is, because adding one would overflow.
    SetCurrentSpawnOrder(order < std::numeric_limits<int>::max() ? order + 1 : order);
}

void SpawnDetailEditorController::OnLateFrame() {
    // The flag is cleared before anyone is told, so a listener that changes parts gets another
    // update in a later frame. It starts as true, so the first late frame reports too.
    if (!std::exchange(changed, false)) return;
    if (totalMassController) totalMassController->UpdateTotalBuildMass();
    partsChanged.Emit();
}

const IDetailInfo* SpawnDetailEditorController::FindEntry(std::string_view nameDetail) const {
    return resourceLoader->GetDetailInfoWorld(nameDetail);
}

void SpawnDetailEditorController::OnTypeDetailSelected(const std::vector<const IDetailInfo*>& entries) {
    spawnDetailView->ClearItemsUi();
    for (const IDetailInfo* entry : entries) {
        if (!entry->CanSpawnInSpawnList()) continue;
        // The callbacks keep a pointer to the entry, so the catalogue's entries must outlive the
        // rows.
        Button& row = spawnDetailView->SpawnItem(entry->GetDetailIcone(), Localize(entry->GetDetailNameGame()),
                                                 [this, entry] { SelectDetailForSpawn(*entry); });
        if (descriptionWindowController) {
            row.clicked.Connect([this, entry] { descriptionWindowController->ShowWindow(*entry); });
        }
    }
    spawnDetailView->AdjustHeightOfParent();
}

// An unknown name and a record that makes the model throw `std::invalid_argument` end alike, with
// an error in the console and the empty item. Other exceptions pass through to the caller.
DetailItemInEditor SpawnDetailEditorController::Spawn(SpawnFromRecord spawn, const DetailData& record) {
    if (const IDetailInfo* entry = FindEntry(record.NameDetail)) {
        try {
            // May come before the spawn because it only sets a flag, which is read at the end of
            // the frame.
            UpdateMassView();
            // The unary `*` binds tighter than `.*`, so this first unwraps the optional and then
            // calls the chosen method on the model.
            return (*spawnDetailEditorModel.*spawn)(*entry, record);
        } catch (const std::invalid_argument& wrongRecord) {
            LogWarning(wrongRecord.what());
        }
    }
    ConsoleLog::WriteLogError("Some detail is was improperly saved", "SpawnDetailEditorModel");
    return {};
}

// Does not call the base version, which would first fill the list with the body's parts.
void SpawnDetailUiEditorController::InitStart() {
    StartFilter(&ResourceLoader::GetAllDetailsInfoUi, &ResourceLoader::GetDetailInfoUiByType);
}

const IDetailInfo* SpawnDetailUiEditorController::FindEntry(std::string_view nameDetail) const {
    return resourceLoader->GetDetailInfoUi(nameDetail);
}

void SpawnDetailMapEditorController::InitStart() {
    StartFilter(&ResourceLoader::GetAllDetailsInfoMap, &ResourceLoader::GetDetailInfoMapByType);
}

// `Spawn` reaches this through the base class, so a record whose name is not among the map's
// entries is reported as badly saved.
const IDetailInfo* SpawnDetailMapEditorController::FindEntry(std::string_view nameDetail) const {
    return resourceLoader->GetDetailInfoMap(nameDetail);
}

}  // namespace vorlis
