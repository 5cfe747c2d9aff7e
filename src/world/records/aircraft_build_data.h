#pragma once

#include <memory>
#include <vector>

#include "nodes/graph/connect_node_items_data.h"
#include "nodes/graph/node_data.h"
#include "parts/base/detail_data.h"

namespace vorlis {

class Texture;

/// One saved vehicle: its body, its control panel, their nodes and the links between those. Body and panel parts are
/// numbered apart, and a node belongs to the part of its window that has its order.
struct AircraftBuildData {
    int currentSpawnOrderBody = 0;  ///< the order that the next new body part gets
    std::vector<std::unique_ptr<DetailData>> DetailsBody;
    float buildWidth = 0;  ///< of the bounds round the body's colliders
    float buildHeight = 0;
    int currentSpawnOrderUi = 0;
    std::vector<std::unique_ptr<DetailData>> DetailsUi;
    std::vector<std::unique_ptr<NodeData>> NodesBody;
    std::vector<std::unique_ptr<NodeData>> NodesUi;
    std::vector<ConnectNodeItemsData> Connections;
    bool GameBuild = false;  ///< always false

    std::vector<std::shared_ptr<Texture>> allTextures;  ///< not stored here but as files of the save
    std::shared_ptr<Texture> icone;                     ///< likewise; filled when a designer loads the save

    void Fields(FieldVisitor& visit) {
        visit("currentSpawnOrderBody", currentSpawnOrderBody);
        visit("DetailsBody", DetailsBody);
        visit("buildWidth", buildWidth);
        visit("buildHeight", buildHeight);
        visit("currentSpawnOrderUi", currentSpawnOrderUi);
        visit("DetailsUi", DetailsUi);
        visit("NodesBody", NodesBody);
        visit("NodesUi", NodesUi);
        visit("Connections", Connections);
        visit("GameBuild", GameBuild);
    }
};

}  // namespace vorlis
