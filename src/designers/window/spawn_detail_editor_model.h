#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "nodes/graph/detail_item_in_editor.h"

namespace vorlis {

class Camera;
class IInputController;
class InitDetailFactory;
class ResourceLoader;
class SelectDetailController;
struct DetailData;

/// The parts of one designer window in the order they came, and the counter that gives them their ids.
class SpawnDetailEditorModel {
public:
    /// All of it must outlive the model.
    struct Setup {
        const IInputController& inputController;
        const Camera& camera;
        const ResourceLoader& resourceLoader;
        const InitDetailFactory& initDetailFactory;
        Object& parent;
        SelectDetailController& selection;
        Vector2 spawnPositionOffset;
    };

    explicit SpawnDetailEditorModel(const Setup& setup);

    /// A new part at the pointer, in front of the others.
    DetailItemInEditor SpawnDetail(const IDetailInfo& entry);
    /// These two throw `std::invalid_argument` for a record that is not of the entry's class.
    DetailItemInEditor SpawnDetailDuplicate(const IDetailInfo& entry, const DetailData& record);
    DetailItemInEditor SpawnDetailByData(const IDetailInfo& entry, const DetailData& record);

    void RemoveDetail(const Transform* transform);
    void RemoveDetail(std::string_view nameSave) { RemoveDetail(GetDetail(nameSave).transform.Get()); }
    void RemoveAllDetails();

    /// Each gives the first part that matches, or the empty item.
    DetailItemInEditor GetDetail(const Transform* transform) const;
    DetailItemInEditor GetDetail(std::string_view nameSave) const;
    DetailItemInEditor GetDetailByOrder(int order) const;

    std::vector<DetailItemInEditor> GetAllDetails() const;
    int GetTotalLayer() const { return static_cast<int>(details.size()); }
    int GetCurrentSpawnOrder() const { return spawnOrder; }
    void SetCurrentSpawnOrder(int order) { spawnOrder = order; }

    /// Keeps a new part as far from the finger on the screen at every zoom.
    Vector2 CalculateSpawnOffsetUseCameraZoom() const;

private:
    /// Counts the parts as they come.
    using Arrival = std::uint64_t;

    int TakeSpawnOrder();
    DetailItemInEditor Append(const IDetailInfo& entry, Detail& detail);

    Setup setup;
    float firstZoomSizeCamera;
    int spawnOrder = 1;
    Arrival arrivals = 0;
    std::map<Arrival, DetailItemInEditor> details;
    std::unordered_map<const Transform*, Arrival> byTransform;
    std::set<std::pair<int, Arrival>> byOrder;  ///< a save edited by hand may repeat an id
};

}  // namespace vorlis
