#include "nodes/graph/detail_item_in_editor.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "nodes/graph/node.h"
#include "parts/base/detail.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {

DetailItemInEditor::DetailItemInEditor(const IDetailInfo& info, Object& part, int order)
    : detailInfo(&info),
      detail(part.Get<Detail>()),
      transform(&part.GetTransform()),
      collider(part.Get<PolygonCollider>()),
      massDetail(part.Get<MassDetail>()),
      spawnOrder(order),
      node(part.Get<Node>()) {}

}  // namespace vorlis
