/*
 * Brings a part into the scene in a fixed order: object, services, `Init`, and for a restored part
 * its record. Services come before the record because reading one may load a saved picture.
 */
#include "parts/base/init_detail_factory.h"

#include "core/camera/use_main_camera.h"
#include "parts/base/detail.h"

namespace vorlis {

void InitDetailFactory::InitDependence(Detail& detail) const {
    if (auto* picture = dynamic_cast<IUseImportTexture*>(&detail)) {
        picture->SetMapDataFileHendlerService(saveDataFileHandlerService);
    }
    if (auto* follower = dynamic_cast<IUseMainCamera*>(&detail)) follower->SetMainCamera(camera);
}

Detail& InitDetailFactory::Create(Object& parent, const ObjectTemplate& detailTemplate, const std::string& name,
                                  int order) const {
    auto& detail = parent.AddChild(name, detailTemplate).Require<Detail>();
    InitDependence(detail);
    detail.Init(name, order);
    return detail;
}

Detail& InitDetailFactory::Restore(Object& parent, const ObjectTemplate& detailTemplate, const DetailData& detailData,
                                   int order, const ResourceLoader& resourceLoader) const {
    // The name comes from the record but the order from the caller, as `SetDetail` leaves the
    // order alone.
    Detail& detail = Create(parent, detailTemplate, detailData.NameDetail, order);
    // Any exception removes the part, since one thrown midway would leave it half restored.
    try {
        detail.SetDetail(detailData, resourceLoader);
    } catch (...) {
        detail.GetObject().SetActive(false);
        detail.GetObject().Destroy();
        throw;
    }
    return detail;
}

}  // namespace vorlis
