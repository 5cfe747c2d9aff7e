/*
 * Makes a map part from its record: finds the template by the part's name, restores the part under
 * the given parent, then sets whether it is active.
 */
#include "world/map/spawn_detail_from_map_model.h"

#include <stdexcept>

#include "core/catalogue/resource_loader.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"

namespace vorlis {

Detail& SpawnDetailFromMapModel::SpawnDetail(Object& perent, const DetailData& detailData) const {
    const DetailInfoMap* entry = resourceLoader.GetDetailInfoMap(detailData.NameDetail);
    if (!entry) throw std::invalid_argument("The game has no such part");

    Detail& detail = initMapDetailFactory.Restore(perent, entry->detailTemplateGame, detailData, detailData.OrderDetail,
                                                  resourceLoader);
    // Asked only after Restore, which is given the part's record.
    detail.GetObject().SetActive(detail.ActiveInGame());
    return detail;
}

}  // namespace vorlis
