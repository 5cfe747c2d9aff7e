#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "legacy/parts/build_airplane.h"

namespace vorlis {

class OldNode;
class OldNodeConnectorSystem;
class OldSelectionNodeMoveSystem;
class OldVisualNodeConnectionsSystem;

/// Keeps one panel for every part that has a node.
class OldSpawnAndBuildNodes : public Component {
public:
    ObjectTemplate nodeBaseTemplate;  ///< with an `OldSelectNode`; child 0 takes the blocks
    Object* perentSpawnNodes = nullptr;
    Object* perentAllDetails = nullptr;
    Object* perentAllUiDetails = nullptr;
    OldNodeConnectorSystem* nodeConnectorSystem = nullptr;
    OldVisualNodeConnectionsSystem* visualNodeConnectionsSystem = nullptr;
    OldSelectionNodeMoveSystem* selectionNodeMoveSystem = nullptr;

    /// The order of the newest node.
    int TotalIndex() const { return totalIndex; }

    /// Drops the panels and connections of parts that are gone, and sets the panels of new parts out in a row.
    void UpdateNodes();
    void DeleteAllNodes();

    std::vector<OldNode*> GetAllWorldDetailsNodes() const;
    std::vector<OldNode*> GetAllUiDetailsNodes() const;

    /// These two count the panels in the order in which a load makes them: by window, then by part.
    std::vector<NodeTransformDataJson> GetNodePositions() const;
    void SetNodesPositionsFromJson(const BuildAirplane& buildAirplane) const;

private:
    /// One panel and the part that it stands for.
    struct InstalledNodesObjDetail {
        Ref<Object> objDetail;
        Object* objInstalledNode;
        int nodeOrder;
        bool isFind = true;  ///< the part is still there
    };

    void FindAndSetStatusForSpawnNodes();
    /// Whether a part that has a node has its panel.
    static bool FindForObjDetailInList(const Object& objDetail);
    void RemoveOrphans();
    void SpawnNode(OldNode& node, OldTypeDetailAbsolute window);
    std::vector<Transform*> PanelsInLoadOrder() const;

    Point2 currentSpawnPos;
    std::vector<InstalledNodesObjDetail> installedNodes;
    int totalIndex = 0;
};

}  // namespace vorlis
