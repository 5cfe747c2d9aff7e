/*
 * Turns one saved part record into a live object under a given parent, either as a physical part
 * of the world or as a control placed on the screen. Both ways begin with Restore, since the later
 * steps read components and positions that exist only once it has returned. Each then hands the
 * part to the node initializer and sets its active state last.
 */
#include "world/spawn/spawn_detail_from_build_model.h"

#include <stdexcept>

#include "core/catalogue/resource_loader.h"
#include "engine/physics/collider.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "parts/geometry/center_of_mass_calculator.h"
#include "parts/geometry/mass_detail.h"
#include "world/panel/custom_canvas.h"
#include "world/spawn/initializer_game_node_model.h"

namespace vorlis {

Detail& SpawnDetailFromBuildModel::SpawnDetailWorld(Object& perent, const DetailData& detailData,
                                                    InitializerGameNodeModel& initializerGameNodeModel,
                                                    CenterOfMassCalculator& centerOfMassCalculator) const {
    Detail& detail = Restore(perent, resourceLoader.GetDetailInfoWorld(detailData.NameDetail), detailData);
    Object& part = detail.GetObject();
    const auto& mass = part.Require<MassDetail>();
    // The offset is added without the part's own rotation or scale. A part at (2, 1) with an
    // offset of (0.5, 0) counts as mass at (2.5, 1).
    const Point3 centre = part.GetTransform().LocalPosition() + Point3(mass.GetCenterOfMassOffset(), 0);
    centerOfMassCalculator.AddItem({centre, mass.GetMass()});
    initializerGameNodeModel.InitNode(part, detailData, TypeWindow::Body);
    part.SetActive(detail.ActiveInGame());
    return detail;
}

Detail& SpawnDetailFromBuildModel::SpawnDetailUi(Object& perent, const DetailData& detailData,
                                                 InitializerGameNodeModel& initializerGameNodeModel) const {
    Detail& detail = Restore(perent, resourceLoader.GetDetailInfoUi(detailData.NameDetail), detailData);
    Object& part = detail.GetObject();
    Transform& transform = part.GetTransform();
    const int anchor = part.Require<IUiDetail>().GetAnchor();
    // The position that Restore left is the input here, so this step must run exactly once: a
    // second pass would start from a converted position.
    transform.SetPosition(CalculateCustomCanvasPosition::CalculatePosition(transform.Position(), anchor, mainCamera));
    SetIsTrigerColliders(part);
    initializerGameNodeModel.InitNode(part, detailData, TypeWindow::Ui);
    part.SetActive(detail.ActiveInGame());
    return detail;
}

void SpawnDetailFromBuildModel::SetIsTrigerColliders(const Object& obj) {
    for (Collider* collider : obj.GetAllInChildren<Collider>()) collider->isTrigger = true;
}

Detail& SpawnDetailFromBuildModel::Restore(Object& perent, const DetailInfo* entry,
                                           const DetailData& detailData) const {
    // Null stands for a name that the lookup did not find. The exception derives from
    // std::exception, the type that SpawnEach catches.
    if (!entry) throw std::invalid_argument("The game has no such part");
    return initDetailFactory.Restore(perent, entry->detailTemplateGame, detailData, detailData.OrderDetail,
                                     resourceLoader);
}

// Parts without the interface, or with the flag off, are skipped. Entries pile up, repeats
// included, until ClearItems.
void ChangeTransparencySelectorModel::TryGetTransparency(const Object& detailObj) {
    auto* part = detailObj.Get<IChangeTransparency>();
    if (part && part->GetTransparency()) changeTransparencies.emplace_back(part);
}

}  // namespace vorlis
