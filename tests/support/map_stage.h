#pragma once

#include "engine/math/vector.h"

namespace vorlis {

class Camera;
class Driver;
class ResourceLoader;
class SpawnMapController;

/// Fills a driver's empty scene with as much of the world as a map needs, under a camera that is moved by hand.
class MapStage {
public:
    Camera& camera;
    SpawnMapController& loader;

    explicit MapStage(Driver& driver);

    /// Puts the camera there and lets the map catch up.
    void LookAt(Point2 centre);
    void LookAt(Point2 centre, float orthographicSize);

    ResourceLoader& Resources() const;

private:
    Driver& driver;
};

}  // namespace vorlis
