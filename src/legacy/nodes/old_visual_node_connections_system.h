#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

class OldNodeConnectorSystem;

/// Draws every connection as a straight line.
class OldVisualNodeConnectionsSystem : public Component {
public:
    OldNodeConnectorSystem* nodeConnectorSystem = nullptr;
    Object* perentTrans = nullptr;
    ObjectTemplate lineTemplate;  ///< a rectangle, whose width becomes the line's length

    void UpdateLines();

private:
    void SetTotalObjLineCount(std::size_t count);

    std::vector<Object*> objLine;
};

}  // namespace vorlis
