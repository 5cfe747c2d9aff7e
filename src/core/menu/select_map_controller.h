#pragma once

#include <optional>
#include <string>

#include "core/menu/free_world_item_selector_view.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"

namespace vorlis {

class Image;
class Text;

/// Lets the player pick a saved build and a saved map, and takes them to the world.
class SelectMapController : public Component {
public:
    std::string audioButtonKey;     ///< the sound of a row
    ObjectTemplate templateUiitem;  ///< a row: a button whose second child holds the label
    Object* spawnItemsPerentAirplanes = nullptr;
    Object* spawnItemsPerentMaps = nullptr;
    Image* imageSelectIconeAirplane = nullptr;
    Text* nameSaveAirplane = nullptr;
    Image* imageSelectIconeMap = nullptr;
    Text* nameSaveMap = nullptr;
    Text* descriptionSaveMap = nullptr;

    /// A build or a map has been picked.
    Signal<> selectionChanged;

    void Init();
    void LoadLists();

    /// A save that can no longer be read leaves the earlier choice as it is.
    void SelectBuildAirplane(const std::string& name);
    void SelectBuildMap(const std::string& name);

    const std::string& SelectedAirplane() const { return selectBuildAirplane; }
    const std::string& SelectedMap() const { return selectBuildMap; }
    bool CanStart() const { return !selectBuildAirplane.empty() && !selectBuildMap.empty(); }

    void LoadFreeWorld() const;

private:
    Injected<TypePlatform> platform{*this};
    std::optional<FreeWorldItemSelectorView> freeWorldItemSelectorViewAirplanes;
    std::optional<FreeWorldItemSelectorView> freeWorldItemSelectorViewMaps;
    std::optional<SaveDataFileHandlerService> saveDataFileHandlerServiceAirplanes;
    std::optional<SaveDataFileHandlerService> saveDataFileHandlerServiceMap;
    std::string selectBuildAirplane;
    std::string selectBuildMap;
};

}  // namespace vorlis
