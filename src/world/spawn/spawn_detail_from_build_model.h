#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "parts/base/capabilities.h"

namespace vorlis {

class Camera;
class CenterOfMassCalculator;
class Detail;
class InitDetailFactory;
class InitializerGameNodeModel;
class Object;
class ResourceLoader;
struct DetailData;
struct DetailInfo;

/// Makes one part of a vehicle in the world from its record.
class SpawnDetailFromBuildModel {
public:
    SpawnDetailFromBuildModel(const ResourceLoader& resourceLoader, const Camera& mainCamera,
                              const InitDetailFactory& initDetailFactory)
        : resourceLoader(resourceLoader), mainCamera(mainCamera), initDetailFactory(initDetailFactory) {}

    /// These two throw, leaving nothing behind, for a part that the catalogue lacks or a record of the wrong class.
    Detail& SpawnDetailWorld(Object& perent, const DetailData& detailData,
                             InitializerGameNodeModel& initializerGameNodeModel,
                             CenterOfMassCalculator& centerOfMassCalculator) const;
    Detail& SpawnDetailUi(Object& perent, const DetailData& detailData,
                          InitializerGameNodeModel& initializerGameNodeModel) const;

    static void SetIsTrigerColliders(const Object& obj);

private:
    Detail& Restore(Object& perent, const DetailInfo* entry, const DetailData& detailData) const;

    const ResourceLoader& resourceLoader;
    const Camera& mainCamera;
    const InitDetailFactory& initDetailFactory;
};

/// Collects the parts of a build that were marked for the X-ray.
class ChangeTransparencySelectorModel {
public:
    void ClearItems() { changeTransparencies.clear(); }
    void TryGetTransparency(const Object& detailObj);
    std::vector<Ref<IChangeTransparency>> GetChangeTransparencies() const { return changeTransparencies; }

private:
    std::vector<Ref<IChangeTransparency>> changeTransparencies;
};

}  // namespace vorlis
