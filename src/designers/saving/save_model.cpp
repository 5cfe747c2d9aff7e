/*
 * Walks a window's parts once, in list order, taking a data record from each and the textures of
 * those that can carry imported pictures.
 */
#include "designers/saving/save_model.h"

#include "nodes/graph/detail_item_in_editor.h"
#include "parts/base/detail.h"

namespace vorlis {

std::vector<std::unique_ptr<DetailData>> RecordParts(const IDetailList& parts,
                                                     SaveDataFileHandlerService::Textures& allTextures) {
    std::vector<std::unique_ptr<DetailData>> records;
    for (const DetailItemInEditor& item : parts.GetAllDetails()) {
        records.push_back(item.detail->GetDetailData());
        if (const auto* pictured = dynamic_cast<const IUseImportTexture*>(item.detail.Get())) {
            // A part with two textures adds both before the next part is looked at. Repeats are
            // not filtered out.
            for (int id = 0; id < pictured->GetTextureCount(); ++id) {
                allTextures.push_back(pictured->GetTextureById(id));
            }
        }
    }
    return records;
}

}  // namespace vorlis
