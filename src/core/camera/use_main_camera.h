#pragma once

namespace vorlis {

class Camera;

/// For a component of a spawned part that needs the scene's camera.
class IUseMainCamera {
public:
    virtual ~IUseMainCamera() = default;

    virtual void SetMainCamera(Camera& mainCamera) = 0;
};

}  // namespace vorlis
