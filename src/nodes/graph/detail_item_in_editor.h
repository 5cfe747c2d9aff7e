#pragma once

#include <span>
#include <vector>

#include "engine/scene/ref.h"

namespace vorlis {

class Detail;
class IDetailInfo;
class MassDetail;
class Node;
class Object;
class PolygonCollider2D;
class Transform;

/// Names one part of a designer window. The default item stands for no part.
struct DetailItemInEditor {
    const IDetailInfo* detailInfo = nullptr;
    Ref<Detail> detail;
    Ref<Transform> transform;  ///< the item's identity in look-ups
    Ref<PolygonCollider2D> collider;
    Ref<MassDetail> massDetail;
    int spawnOrder = 0;  ///< the part's id within its window, from 1
    Ref<Node> node;

    DetailItemInEditor() = default;
    /// The item of a part made from `info`. What the part does not carry stays empty.
    DetailItemInEditor(const IDetailInfo& info, Object& part, int order);

    bool operator==(const DetailItemInEditor&) const = default;
    explicit operator bool() const { return *this != DetailItemInEditor(); }
};

/// The transforms of the parts that still exist, in order.
std::vector<Transform*> TransformsOf(std::span<const DetailItemInEditor> items);

/// The parts of one designer window, as the node window reads them.
class IDetailList {
public:
    /// In the order in which they were added.
    virtual std::vector<DetailItemInEditor> GetAllDetails() const = 0;
    /// The first part with that id, or the empty item. Asked for every panel and link, so it must not scan the list.
    virtual DetailItemInEditor GetDetailByOrder(int order) const = 0;

protected:
    ~IDetailList() = default;
};

}  // namespace vorlis
