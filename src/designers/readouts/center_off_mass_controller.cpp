/*
 * Keeps a marker at the centre of mass of the editor's parts while the toggle is on. UpdateActive
 * takes the toggle's state and places the marker at once; after that OnFrame recalculates it only
 * while parts are being moved. The marker is created by the first update that finds none, and
 * destroyed on switching off.
 */
#include "designers/readouts/center_off_mass_controller.h"

#include "designers/tools/move_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/ui/toggle.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {

void CenterOffMassController::UpdateActive() {
    SetActive(toggleStatus->IsOn());
    if (workStatus) UpdateViewCenterOfMass();
}

void CenterOffMassController::SetActive(bool status) {
    workStatus = status;
    toggleStatus->SetOnSilently(status);
    if (status || !spawnObjCenterOffMass) return;
    spawnObjCenterOffMass->Destroy();
    spawnObjCenterOffMass = nullptr;
}

void CenterOffMassController::OnFrame() {
    if (workStatus && moveDetailEditorController->GetMoveStatus()) UpdateViewCenterOfMass();
}

void CenterOffMassController::UpdateViewCenterOfMass() {
    if (!spawnObjCenterOffMass) spawnObjCenterOffMass = spawnPerent->AddChild("Mass marker", centerOffMassTemplate);

    // The calculator is a member and keeps its items between updates, so without this the parts
    // would be counted again each time.
    centerOfMassCalculator.ClearItems();
    for (const DetailItemInEditor& item : spawnDetailEditorController->GetAllDetails()) {
        if (!item.massDetail) continue;
        const Point3 offset(item.massDetail->GetCenterOfMassOffset(), 0);
        centerOfMassCalculator.AddItem({item.transform->LocalPosition() + offset, item.massDetail->GetMass()});
    }
    spawnObjCenterOffMass->GetTransform().SetPosition({centerOfMassCalculator.CalculateCenterOfMass(), 0});
}

}  // namespace vorlis
