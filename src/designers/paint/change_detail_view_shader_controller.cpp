/*
 * Edits the layers of the selected parts through one of three models, which share a single view
 * for their rows. UpdateChangeStatus watches for the selection becoming empty or non-empty; then
 * all models stop, and the capabilities of the first selected part decide which one starts. Clicks
 * on rows go straight to a model, while the dropdown and the closing buttons arrive here and are
 * passed on, and a model that is not working ignores them. Init has to run first, since it creates
 * the objects that the other methods dereference.
 */
#include "designers/paint/change_detail_view_shader_controller.h"

#include "core/catalogue/resource_loader.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"

namespace vorlis {

void ChangeDetailViewShaderController::Init() {
    dropDownListController.emplace(*dropdown, [this](TypeTexture type) { UpdateItemsTexture(type); });
    // The models keep a reference to this view, so it has to exist before them and must stay in
    // place as long as they do.
    auto& view = changeTextureColorView.emplace(*perentTransSpawnUi, rowTemplate);
    const auto scrollUp = [this] { SetDefoultPosUi(); };
    changeDetailColorModel.emplace(view, *layerColorPicker);
    changeDetailTextureColorModel.emplace(view, *layerColorPicker, *resourceLoader, *selectDetailController, scrollUp);
    changeDetailTextureModel.emplace(view, *layerColorPicker, *resourceLoader, *selectDetailController, scrollUp);
}

void ChangeDetailViewShaderController::InitStart() {
    dropDownListController->InitStart();
    for (Button* button : buttonCloseColor) {
        button->clicked.Connect(*this, &ChangeDetailViewShaderController::ApplyPickedColor);
    }
}

void ChangeDetailViewShaderController::UpdateChangeStatus() {
    // A layer's row always opens the list with every family.
    if (!ListsTextures()) dropdown->SetValueSilently(static_cast<int>(TypeTexture::All));

    const bool anySelected = selectDetailController->GetSelectedDetailCount() > 0;
    // Going from one selected part to two changes nothing here: the flag was true and stays true,
    // so the rows are not rebuilt.
    if (anySelected == statusSpawnOwnTexutresItems) return;
    statusSpawnOwnTexutresItems = anySelected;
    StopEdit();
    StateEditMachine();
    SetDefoultPosUi();
}

bool ChangeDetailViewShaderController::ListsTextures() const {
    return changeDetailTextureColorModel->ListsTextures() || changeDetailTextureModel->ListsTextures();
}

std::array<LayerEditModel*, 3> ChangeDetailViewShaderController::Models() {
    return {&*changeDetailColorModel, &*changeDetailTextureColorModel, &*changeDetailTextureModel};
}

void ChangeDetailViewShaderController::StateEditMachine() {
    const DetailItemInEditor first = selectDetailController->FirstSelected();
    const bool takesColor = selectDetailController->FirstSelectedAs<IChangeColor>() != nullptr;
    if (selectDetailController->FirstSelectedAs<IChangeTexture>()) {
        auto& model = takesColor ? *changeDetailTextureColorModel : *changeDetailTextureModel;
        model.SpawnItems(first);
        // StopEdit leaves this pointer alone, so GetSelectLayer still answers with the last
        // model's layer once the selection is gone, while IsWorking turns false.
        currentEditModel = &model;
    } else if (takesColor) {
        changeDetailColorModel->SpawnItems(first, notTextureSprite, *buttonOpenColor);
        currentEditModel = &*changeDetailColorModel;
    }
}

void ChangeDetailViewShaderController::StopEdit() {
    for (LayerEditModel* model : Models()) model->DestroyItemsAndStopEdit();
}

void ChangeDetailViewShaderController::ApplyPickedColor() {
    const std::vector<DetailItemInEditor> selected = selectDetailController->GetOnlySelectedDetailItemInEditor();
    for (const LayerEditModel* model : Models()) model->SetColorForDetails(selected);
}

void ChangeDetailViewShaderController::UpdateItemsTexture(TypeTexture type) {
    // The idle model returns before it clears the shared view, so it cannot wipe the rows that the
    // working one lists.
    changeDetailTextureColorModel->SpawnTextureItems(type);
    changeDetailTextureModel->SpawnTextureItems(type);
    SetDefoultPosUi();
}

void ChangeDetailViewShaderController::SetDefoultPosUi() const {
    perentTransSpawnUi->GetInParents<ScrollList>()->ScrollToStart();
}

}  // namespace vorlis
