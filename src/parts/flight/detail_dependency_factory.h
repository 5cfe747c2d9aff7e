#pragma once

#include <span>
#include <vector>

#include "engine/scene/ref.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class Camera;
class Component;

/// Hands the components of a freshly spawned build the collaborators they ask for.
class DetailDependencyFactory {
public:
    void Init(Camera& camera, IInputController& input);
    void SetAircraftComponent(Rigidbody2D& body, Object& bodyObject, DirectionDetectionSystem& direction,
                              AirDensitySystem& airDensity, FlipVelocityTransformSystem& flip);

    /// Serves the components on the part objects themselves, not those on their children.
    void InitDependency(std::span<Object* const> details);

    /// The components that the last `InitDependency` went through, in order; they last as long as that build.
    const std::vector<Component*>& GetAllSkripts() const { return scripts; }

private:
    void Serve(Component& script) const;

    Camera* mainCamera = nullptr;
    IInputController* inputController = nullptr;
    Ref<Rigidbody2D> rigidbody2D;
    Ref<Object> buildBodyObj;
    Ref<DirectionDetectionSystem> directionDetectionSystem;
    Ref<AirDensitySystem> airDensitySystem;
    Ref<FlipVelocityTransformSystem> flipVelocityTransformSystem;
    std::vector<Component*> scripts;
};

}  // namespace vorlis
