#pragma once

#include "engine/scene/object.h"

namespace vorlis {

class Camera;
class Detail;
class ResourceLoader;
class SaveDataFileHandlerService;
struct DetailData;

/// Makes the parts of one scene and hands them the scene's services, which must outlive those parts.
class InitDetailFactory {
public:
    InitDetailFactory(SaveDataFileHandlerService& saveDataFileHandlerService, Camera& camera)
        : saveDataFileHandlerService(saveDataFileHandlerService), camera(camera) {}

    void InitDependence(Detail& detail) const;

    /// A new part below `parent`, made from a catalogue template, served and initialised.
    Detail& Create(Object& parent, const ObjectTemplate& detailTemplate, const std::string& name, int order) const;

    /// As `Create`, and restored from a record. A part that refuses the record is destroyed, and its exception passed
    /// on.
    Detail& Restore(Object& parent, const ObjectTemplate& detailTemplate, const DetailData& detailData, int order,
                    const ResourceLoader& resourceLoader) const;

private:
    SaveDataFileHandlerService& saveDataFileHandlerService;
    Camera& camera;
};

}  // namespace vorlis
