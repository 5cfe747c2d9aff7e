#include "legacy/window/old_material_change_system.h"

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/toggle.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/parts/old_detail.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

/// Null for a part that is not a polygon.
Material* PaintOf(const Object* part) {
    auto* renderer = part ? part->Get<MeshRenderer>() : nullptr;
    return renderer ? &renderer->GetMaterial() : nullptr;
}

}  // namespace

void OldMaterialChangeSystem::OnFirstFrame() {
    dropdownFilter->SetOptions(OldFilterOptions<OldTypeTexture>());
    SetFalseIfDontChangeObj();
}

void OldMaterialChangeSystem::OnFrame() {
    // A load or a deletion can put another part first without the selection ever being empty in between.
    Object* first = FirstSelected();
    if (!first) {
        if (std::exchange(installedLayersContent, false)) SetFalseIfDontChangeObj();
    } else if (!std::exchange(installedLayersContent, true) || first != shownPart.Get()) {
        shownPart = *first;
        objAllPanel->SetActive(true);
        CreateinstalledLayersContent();
        SetTransparencyToggleStatus();
    }
    // With nothing selected the flag would be set on nothing.
    if (toggleTransparency && toggleTransparency->IsInteractable() != (first != nullptr)) {
        toggleTransparency->SetInteractable(first != nullptr);
    }
}

Object* OldMaterialChangeSystem::FirstSelected() const {
    const std::vector<Transform*> selected = selectionItemMovementSystem->SelectedItems();
    return selected.empty() ? nullptr : &selected.front()->GetObject();
}

void OldMaterialChangeSystem::CreateinstalledLayersContent() {
    const Material* material = PaintOf(FirstSelected());
    if (!material) return SetFalseIfDontChangeObj();

    DestroyItems();
    const std::array choose{&OldMaterialChangeSystem::SelectLayer0, &OldMaterialChangeSystem::SelectLayer1,
                            &OldMaterialChangeSystem::SelectLayer2};
    for (std::size_t layer = 0; layer < oldLayerSlots.size(); ++layer) {
        const Object& item = Content->AddChild(fmt::format("Layer{}", layer), itemButtonTemplate);
        auto& picture = item.Child(0).Require<Image>();
        if (const auto& texture = material->GetTexture(oldLayerSlots[layer].texture)) {
            picture.sprite = OldResourceLoader::Instance().GetByNameTextureInfo(texture->name).icone;
        }
        picture.color = material->GetColor(oldLayerSlots[layer].color);
        item.Require<Button>().clicked.Connect(*this, choose[layer]);
    }
}

void OldMaterialChangeSystem::SelectLayer(int layer) {
    selectLayer = layer;
    if (const Material* material = PaintOf(FirstSelected())) {
        layerColorPicker->SetColorSilently(material->GetColor(oldLayerSlots[layer].color));
    }
    objFilter->SetActive(true);
    LoadAllTextureItemsActiveAndSetOptions();
    layerSelected.Emit(layer);
}

bool OldMaterialChangeSystem::HasLayer(std::string_view complaint) const {
    if (selectLayer >= 0 && selectLayer < std::ssize(oldLayerSlots)) return true;
    LogError(complaint);
    return false;
}

void OldMaterialChangeSystem::SetTextureForLayer(const std::shared_ptr<Texture>& texuture) {
    if (HasLayer("MaterialChangeSystem: Selected index layer out of Texture")) {
        SetTextureForAllSelectObj(oldLayerSlots[selectLayer].texture, texuture);
    }
    CreateinstalledLayersContent();
}

void OldMaterialChangeSystem::SetColorForLayer() {
    if (HasLayer("MaterialChangeSystem: Selected index layer out of Color")) {
        SetColorForAllSelectObj(oldLayerSlots[selectLayer].color);
    }
    CreateinstalledLayersContent();
    objFilter->SetActive(false);
}

void OldMaterialChangeSystem::SetTextureForAllSelectObj(std::string_view nameTextureLeyer,
                                                        const std::shared_ptr<Texture>& texuture) const {
    for (const Transform* part : selectionItemMovementSystem->SelectedItems()) {
        if (Material* material = PaintOf(&part->GetObject())) material->SetTexture(nameTextureLeyer, texuture);
    }
}

void OldMaterialChangeSystem::SetColorForAllSelectObj(std::string_view nameColorLeyer) const {
    for (const Transform* part : selectionItemMovementSystem->SelectedItems()) {
        if (Material* material = PaintOf(&part->GetObject())) {
            material->SetColor(nameColorLeyer, layerColorPicker->GetColor());
        }
    }
}

void OldMaterialChangeSystem::ChangeTransparency(const Toggle& toggle) const {
    for (const Transform* part : selectionItemMovementSystem->SelectedItems()) {
        part->GetObject().Require<OldDetail>().SetTransparency(toggle.IsOn());
    }
}

void OldMaterialChangeSystem::SetTransparencyToggleStatus() const {
    if (toggleTransparency) toggleTransparency->SetOnSilently(FirstSelected()->Require<OldDetail>().GetTransparency());
}

void OldMaterialChangeSystem::LoadAllTextureItemsActiveAndSetOptions() const {
    SetStandartPosContent();
    DestroyItems();
}

void OldMaterialChangeSystem::SetStandartPosContent() const {
    textureList->ScrollToStart();
}

void OldMaterialChangeSystem::DestroyItems() const {
    for (const auto& button : Content->Children()) button->Destroy();
}

void OldMaterialChangeSystem::SetFalseIfDontChangeObj() const {
    DestroyItems();
    objFilter->SetActive(false);
    objAllPanel->SetActive(false);
}

}  // namespace vorlis
