/*
 * Turns a map's name into a record, and the record into objects. Read gives null after a failure,
 * so the caller must check for that before it passes the map to SpawnDetails. SpawnDetails goes
 * through the part records and gathers the parallax effects of the parts that use one.
 */
#include "world/map/map_loader.h"

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "world/backdrop/parallax_effect_update_controller.h"
#include "world/map/spawn_detail_from_map_model.h"
#include "world/records/map_build_data.h"
#include "world/spawn/spawn_each.h"

namespace vorlis {

std::unique_ptr<MapBuildData> MapLoader::Read() const {
    // Checked on its own so that a missing map gets a message different from that of a damaged
    // one.
    if (!service.HasSave(mapName)) {
        ConsoleLog::WriteLogError(fmt::format("Map [cyan:{}] doesn't exist", mapName), caller);
        return nullptr;
    }
    // The service reports a save that it cannot read.
    const std::optional<SaveItemData> save = service.GetSaveData(mapName, TypeFolder::Custom);
    if (!save) return nullptr;
    try {
        return JsonDataSerializer::DeserializeJson<MapBuildData>(save->JsonContent);
    } catch (const RecordError& error) {
        ConsoleLog::WriteLogError(fmt::format("Map [cyan:{}] cannot be read: {}", mapName, error.what()), caller);
        return nullptr;
    }
}

ParallaxEffectUpdateController MapLoader::SpawnDetails(Object& mapPerent, const MapBuildData& map,
                                                       const ResourceLoader& resourceLoader, Camera& mainCamera) const {
    const InitDetailFactory initMapDetailFactory(service, mainCamera);
    const SpawnDetailFromMapModel model(resourceLoader, initMapDetailFactory);

    ParallaxEffectUpdateController effects;
    SpawnEach(map.DetailData, mapName, caller, [&](const DetailData& record) {
        // Not every kind of part uses parallax. The cast gives null for the others, which are
        // still spawned but add no effect.
        const auto* moving = dynamic_cast<IUseParallaxEffect*>(&model.SpawnDetail(mapPerent, record));
        if (moving) effects.Add(moving->GetParallaxEffect());
    });
    return effects;
}

}  // namespace vorlis
