#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vorlis {

class Camera;
class Object;
class ParallaxEffectUpdateController;
class ResourceLoader;
class SaveDataFileHandlerService;
struct MapBuildData;

/// Reads one saved map and makes its parts. Whatever goes wrong is reported in the name of `caller`.
class MapLoader {
public:
    /// The map's parts go on referring to `service`.
    MapLoader(SaveDataFileHandlerService& service, std::string mapName, std::string_view caller)
        : service(service), mapName(std::move(mapName)), caller(caller) {}

    /// Null, with one error, when the save cannot be read.
    std::unique_ptr<MapBuildData> Read() const;
    /// Gives the parallax effects among the parts. A part that cannot be made is left out.
    ParallaxEffectUpdateController SpawnDetails(Object& mapPerent, const MapBuildData& map,
                                                const ResourceLoader& resourceLoader, Camera& mainCamera) const;

private:
    SaveDataFileHandlerService& service;
    std::string mapName;
    std::string caller;
};

}  // namespace vorlis
