#include "legacy/window/old_selection_item_movement_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "legacy/input/old_mode_toggles.h"
#include "legacy/input/old_pointer.h"
#include "legacy/window/old_detail_description_system.h"
#include "legacy/window/old_layer_detail_system.h"

namespace vorlis {
namespace {

/// A part is drawn on its own object and on its children. What lies deeper is a handle.
std::vector<Renderer*> RenderersOf(const Object& part) {
    std::vector<Renderer*> renderers = part.GetAll<Renderer>();
    for (const auto& child : part.Children()) {
        if (auto* piece = child->Get<Renderer>()) renderers.push_back(piece);
    }
    return renderers;
}

bool MayDrag() {
    return GetInput().Touches().size() == 1 && !OldPolygonPointMoveToggle::Status() &&
           !OldSelectAreaToggle::SelectAreaToggle() && !OldTouchOnUI::UIStatus();
}

}  // namespace

std::vector<Transform*> OldSelectionItemMovementSystem::SelectedItems() const {
    std::vector<Transform*> items;
    for (const Ref<Transform>& item : selectedItems) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

void OldSelectionItemMovementSystem::Select(Transform& trans) {
    if (IsLocked() || std::ranges::find(selectedItems, &trans, &Ref<Transform>::Get) != selectedItems.end()) return;
    selectedItems.emplace_back(trans);
    AddMaterial(trans.GetObject());
    if (detailDescriptionSystem) detailDescriptionSystem->UpdateAddOneDetail(trans.GetObject());
}

void OldSelectionItemMovementSystem::UnSelectAllButNotTexture() {
    ClearSelectDetail();
    if (detailDescriptionSystem) detailDescriptionSystem->UpdateAllDetails();
}

void OldSelectionItemMovementSystem::FonePlaneButtonUp() {
    if (OldSelectAreaToggle::SelectAreaToggle() || OldTouchOnUI::UIStatus() || IsLocked()) return;
    RemoveMaterials();
    UnSelectAllButNotTexture();
}

void OldSelectionItemMovementSystem::AddMaterial(const Object& obj) const {
    for (Renderer* renderer : RenderersOf(obj)) renderer->extraMaterials.push_back(SelectMaterial);
}

void OldSelectionItemMovementSystem::RemoveMaterials() const {
    for (const Transform* item : SelectedItems()) {
        for (Renderer* renderer : RenderersOf(item->GetObject())) {
            if (!renderer->extraMaterials.empty()) renderer->extraMaterials.pop_back();
        }
    }
}

void OldSelectionItemMovementSystem::OnFirstFrame() {
    OldFonePlaneButton::Released().Connect(*this, &OldSelectionItemMovementSystem::FonePlaneButtonUp);
}

void OldSelectionItemMovementSystem::OnFrame() {
    const std::optional<Point2> point = MayDrag() ? FirstTouchInWorld(GetScene()) : std::nullopt;
    if (!point) return offset.clear();

    if (offset.size() != selectedItems.size()) SetOffsetForItems(*point);
    for (std::size_t i = 0; i < selectedItems.size(); ++i) {
        if (selectedItems[i]) selectedItems[i]->SetXY(OldSnapToGridToggle::Snapped(*point + offset[i]));
    }
}

bool OldSelectionItemMovementSystem::IsLocked() const {
    return selectLockToggle && selectLockToggle->Status();
}

void OldSelectionItemMovementSystem::SetOffsetForItems(Point2 worldTouchPosition) {
    offset.clear();
    for (const Ref<Transform>& item : selectedItems) {
        offset.push_back(item ? item->XY() - worldTouchPosition : Point2());
    }
}

Routine OldSelectionItemMovementSystem::DestroyObjsRoutine() {
    const std::vector<Ref<Transform>> condemned = selectedItems;
    for (const Ref<Transform>& item : condemned) {
        if (item) item->GetObject().Destroy();
        co_await NextFrame();
    }
    // Whatever was selected meanwhile stays, and must not keep its highlight.
    RemoveMaterials();
    ClearSelectDetail();
    co_await NextFrame();
    if (layerDetailSystem) layerDetailSystem->UpdateUiLayersListAll();
}

void OldSelectedDetail::OnCreate() {
    if (!selectionItemMovementSystem) {
        selectionItemMovementSystem = GetObject().GetInParents<OldSelectionItemMovementSystem>();
    }
    GetObject().Require<Collider>().triggerEntered.Connect(*this, [this](const Collider& other) {
        if (other.GetObject().tag == OldSelectAreaToggle::areaTag) OnPointerPress();
    });
}

void OldSelectedDetail::OnPointerPress() {
    if (selectionItemMovementSystem) selectionItemMovementSystem->Select(GetTransform());
}

}  // namespace vorlis
