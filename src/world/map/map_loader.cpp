#include "world/map/map_loader.h"

#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "world/backdrop/parallax_effect_update_controller.h"
#include "world/map/spawn_detail_from_map_model.h"
#include "world/records/map_build_data.h"

namespace vorlis {

void MapLoader::Report(std::string_view mapName, std::string_view problem, std::string_view caller) {
    ConsoleLog::WriteLogError(fmt::format("Map '{}': {}", mapName, problem), caller);
}

std::unique_ptr<MapBuildData> MapLoader::Read() const {
    if (!service.HasSave(mapName)) {
        Report(mapName, "There is no such save", caller);
        return nullptr;
    }
    const std::optional<SaveItemData> save = service.GetSaveData(mapName, TypeFolder::Custom);
    if (!save) return nullptr;
    try {
        return JsonDataSerializer::DeserializeJson<MapBuildData>(save->JsonContent);
    } catch (const RecordError& error) {
        Report(mapName, error.what(), caller);
        return nullptr;
    }
}

ParallaxEffectUpdateController MapLoader::SpawnDetails(Object& mapPerent, const MapBuildData& map,
                                                       const ResourceLoader& resourceLoader, Camera& mainCamera) const {
    const InitDetailFactory initMapDetailFactory(service, mainCamera);
    const SpawnDetailFromMapModel model(resourceLoader, initMapDetailFactory);

    ParallaxEffectUpdateController effects;
    std::unordered_set<int> orders;
    for (const auto& record : map.DetailData) {
        if (orders.contains(record->OrderDetail)) {
            Report(mapName, fmt::format("Part '{}' repeats the order {}", record->NameDetail, record->OrderDetail),
                   caller);
            continue;
        }
        try {
            if (const auto* moving = dynamic_cast<IUseParallaxEffect*>(&model.SpawnDetail(mapPerent, *record))) {
                effects.Add(moving->GetParallaxEffect());
            }
            orders.insert(record->OrderDetail);
        } catch (const std::invalid_argument& error) {
            Report(mapName, error.what(), caller);
        }
    }
    return effects;
}

}  // namespace vorlis
