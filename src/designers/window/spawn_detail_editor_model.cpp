/*
 * Owns the book-keeping of a window's parts and creates, finds and removes them. Each part gets an
 * arrival number under which `details` holds it, and `byTransform` and `byOrder` lead from a
 * transform or an id to that number. The three have to change together, because look-ups end in
 * `details.at`, which throws if the number is missing. Every part comes in through `Append`,
 * whether it is new, copied or restored.
 */
#include "designers/window/spawn_detail_editor_model.h"

#include <limits>

#include "core/catalogue/detail_info.h"
#include "core/console/console_log.h"
#include "core/input/input_controller.h"
#include "designers/window/select_detail_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "parts/base/init_detail_factory.h"

namespace vorlis {
namespace {

constexpr double duplicateOffset = 0.6;
constexpr float zoomMargin = 0.01f;

/// The object lasts to the end of the frame, but is out of sight and reach at once.
void Discard(const DetailItemInEditor& item) {
    if (!item.transform) return;
    item.transform->GetObject().SetActive(false);
    item.transform->GetObject().Destroy();
}

}  // namespace

// The camera's size at this moment becomes the reference for later zooms, so the model has to be
// made before the user can change the zoom.
SpawnDetailEditorModel::SpawnDetailEditorModel(const Setup& setup)
    : setup(setup), firstZoomSizeCamera(setup.camera.orthographicSize) {}

DetailItemInEditor SpawnDetailEditorModel::SpawnDetail(const IDetailInfo& entry) {
    Detail& detail = setup.initDetailFactory.Create(setup.parent, entry.GetDetailTemplate(), entry.GetDetailNameSave(),
                                                    TakeSpawnOrder());
    const Point2 pointer = setup.camera.ScreenToWorld(setup.inputController.GetInputPosition());
    detail.GetTransform().SetLocalPosition({pointer + Point2(CalculateSpawnOffsetUseCameraZoom()), -GetTotalLayer()});
    return Append(entry, detail);
}

// The copy takes a fresh id in place of the record's, so that the original and the copy can be
// told apart.
DetailItemInEditor SpawnDetailEditorModel::SpawnDetailDuplicate(const IDetailInfo& entry, const DetailData& record) {
    Detail& detail = setup.initDetailFactory.Restore(setup.parent, entry.GetDetailTemplate(), record, TakeSpawnOrder(),
                                                     setup.resourceLoader);
    // A record at (2, 3) puts the copy at (2.6, 3.6). The depth comes from `GetTotalLayer`, read
    // before `Append` adds the part.
    detail.GetTransform().SetLocalPosition({Point2(record.Position.GetVector3()) + duplicateOffset, -GetTotalLayer()});
    return Append(entry, detail);
}

// Leaves the counter alone. An id restored ahead of it is still not given out twice, because
// `TakeSpawnOrder` skips ids in use.
DetailItemInEditor SpawnDetailEditorModel::SpawnDetailByData(const IDetailInfo& entry, const DetailData& record) {
    return Append(entry, setup.initDetailFactory.Restore(setup.parent, entry.GetDetailTemplate(), record,
                                                         record.OrderDetail, setup.resourceLoader));
}

void SpawnDetailEditorModel::RemoveDetail(const Transform* transform) {
    const auto found = byTransform.find(transform);
    if (found == byTransform.end()) {
        return ConsoleLog::WriteLogError("SpawnDetailModel: Detail not found", "SpawnDetailEditorModel");
    }
    // The number is copied because both indexes need it, and `byOrder` is erased by the exact
    // pair, which spares another part with the same id. The item is taken out of `details` so that
    // it can still be discarded at the end.
    const Arrival arrival = found->second;
    const DetailItemInEditor item = details.extract(arrival).mapped();
    byOrder.erase({item.spawnOrder, arrival});
    byTransform.erase(found);
    Discard(item);
}

void SpawnDetailEditorModel::RemoveAllDetails() {
    for (const auto& [arrival, item] : details) Discard(item);
    details.clear();
    byTransform.clear();
    byOrder.clear();
}

DetailItemInEditor SpawnDetailEditorModel::GetDetail(const Transform* transform) const {
    const auto found = byTransform.find(transform);
    return found == byTransform.end() ? DetailItemInEditor() : details.at(found->second);
}

DetailItemInEditor SpawnDetailEditorModel::GetDetail(std::string_view nameSave) const {
    // Several parts can share a name, and the first one met is returned.
    for (const auto& [arrival, item] : details) {
        if (item.detailInfo->GetDetailNameSave() == nameSave) return item;
    }
    return {};
}

DetailItemInEditor SpawnDetailEditorModel::GetDetailByOrder(int order) const {
    // With the pairs {3, 1}, {5, 2} and {5, 4}, a search for 5 stops at {5, 2}, the earlier
    // arrival. A search for 4 stops there too, which is why the id is compared again.
    const auto found = byOrder.lower_bound({order, 0});
    return found != byOrder.end() && found->first == order ? details.at(found->second) : DetailItemInEditor();
}

std::vector<DetailItemInEditor> SpawnDetailEditorModel::GetAllDetails() const {
    std::vector<DetailItemInEditor> items;
    items.reserve(details.size());
    for (const auto& [arrival, item] : details) items.push_back(item);
    return items;
}

Vector2 SpawnDetailEditorModel::CalculateSpawnOffsetUseCameraZoom() const {
    // Scales the offset with the zoom, so the part keeps about the same distance from the pointer
    // on screen. From a starting size of 5, an offset of 2 at size 10 becomes 20 / 4.99, or about
    // 4.01.
    return setup.spawnPositionOffset * setup.camera.orthographicSize / (firstZoomSizeCamera - zoomMargin);
}

int SpawnDetailEditorModel::TakeSpawnOrder() {
    // Only a save edited by hand brings the counter to its end. It then goes round, past the ids that are in use.
    int order = 0;
    // With the counter at 5 and ids 5 and 6 in use, this returns 7 and leaves the counter at 8.
    // After the largest `int` it goes on from 1, since adding one would overflow.
    do {
        order = spawnOrder;
        spawnOrder = order == std::numeric_limits<int>::max() ? 1 : order + 1;
    } while (GetDetailByOrder(order));
    return order;
}

DetailItemInEditor SpawnDetailEditorModel::Append(const IDetailInfo& entry, Detail& detail) {
    const DetailItemInEditor item(entry, detail.GetObject(), detail.OrderDetail());
    // Separate from the id, because a restored part brings back an old id while its arrival is
    // new.
    const Arrival arrival = ++arrivals;
    details.emplace_hint(details.end(), arrival, item);
    byTransform[item.transform.Get()] = arrival;
    byOrder.insert({item.spawnOrder, arrival});
    // The button stores its own copy of the item, so the item must be complete by now.
    detail.GetObject().Add<ButtonSelectDetail>().Init(setup.selection, item);
    return item;
}

}  // namespace vorlis
