#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

/// Outlines the reference screen and the device's own in the control-panel window, and marks their middle.
class ScreenSizeLineController : public Behaviour {
public:
    static constexpr Color referenceColor{1, 0, 1, 1};
    static constexpr Color deviceColor{0, 0.568f, 0.968f, 1};

    ObjectTemplate lineTemplate;  ///< a sprite of one unit
    Object* parentSpawn = nullptr;
    float size = 1;           ///< screen pixels to a unit of the parent
    float thickness = 0.03f;  ///< units of the parent

private:
    void OnFirstFrame() override;

    void Spawn(int xScreenSize, int yScreenSize, Color color) const;
    void SpawnCenterPoint() const;
    void SpawnLine(Vector2 pos, Vector2 scale, Color color) const;
};

}  // namespace vorlis
