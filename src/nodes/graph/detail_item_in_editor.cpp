/*
 * Gathers a part's components into one item when it is made, so later readers need not look them
 * up again.
 */
#include "nodes/graph/detail_item_in_editor.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "nodes/graph/node.h"
#include "parts/base/detail.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {

// Keeps the address of `info`, which must therefore outlive the item.
DetailItemInEditor::DetailItemInEditor(const IDetailInfo& info, Object& part, int order)
    : detailInfo(&info),
      detail(part.Get<Detail>()),
      transform(&part.GetTransform()),
      collider(part.Get<PolygonCollider2D>()),
      massDetail(part.Get<MassDetail>()),
      spawnOrder(order),
      node(part.Get<Node>()) {}

std::vector<Transform*> TransformsOf(std::span<const DetailItemInEditor> items) {
    std::vector<Transform*> transforms;
    transforms.reserve(items.size());
    for (const DetailItemInEditor& item : items) {
        // Items whose transform is gone are skipped, so the result can be shorter than `items` and
        // its indexes need not match.
        if (item.transform) transforms.push_back(item.transform.Get());
    }
    return transforms;
}

}  // namespace vorlis
