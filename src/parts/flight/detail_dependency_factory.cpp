/*
 * Gives the components of a build's parts the collaborators whose interfaces they implement.
 * `Init` supplies the camera and the input, `SetAircraftComponent` the objects of the current
 * build, and `InitDependency` then gathers the components and serves them one by one. Both setters
 * must come first, since serving dereferences what they stored.
 */
#include "parts/flight/detail_dependency_factory.h"

#include "core/camera/use_main_camera.h"
#include "engine/physics/rigidbody.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flip_velocity_transform_system.h"

namespace vorlis {
namespace {

// The cast finds out at run time whether the component implements `User`; if not, it yields null
// and the component is passed over. `Holder` is open so that raw pointers and `Ref`s both fit.
template <class User, class Collaborator, class Holder>
void Offer(Component& script, void (User::*setter)(Collaborator&), const Holder& collaborator) {
    if (auto* user = dynamic_cast<User*>(&script)) (user->*setter)(*collaborator);
}

}  // namespace

void DetailDependencyFactory::Init(Camera& camera, IInputController& input) {
    mainCamera = &camera;
    inputController = &input;
}

void DetailDependencyFactory::SetAircraftComponent(Rigidbody2D& body, Object& bodyObject,
                                                   DirectionDetectionSystem& direction, AirDensitySystem& airDensity,
                                                   FlipVelocityTransformSystem& flip) {
    rigidbody2D = body;
    buildBodyObj = bodyObject;
    directionDetectionSystem = direction;
    airDensitySystem = airDensity;
    flipVelocityTransformSystem = flip;
}

void DetailDependencyFactory::InitDependency(std::span<Object* const> details) {
    scripts.clear();
    for (const Object* detail : details) {
        for (const auto& component : detail->Components()) scripts.push_back(component.get());
    }
    // Serving waits for the full list, so no setter runs while a part's `Components()` is being
    // iterated.
    for (Component* script : scripts) Serve(*script);
}

// The order matters to setters: a flap gets its rigid body before the air density, so it cannot
// use the latter yet.
void DetailDependencyFactory::Serve(Component& script) const {
    Offer(script, &IUseMainCamera::SetMainCamera, mainCamera);
    Offer(script, &IUseInputController::SetInputController, inputController);
    Offer(script, &IUseBuildRb2::SetRigidbody2D, rigidbody2D);
    Offer(script, &IUseBuildObject::SetBodyObject, buildBodyObj);
    Offer(script, &IUseBuildDirectionDetectionSystem::SetDirectionDetectionSystem, directionDetectionSystem);
    Offer(script, &IUseAirDensitySystem::SetAirDensitySystem, airDensitySystem);
    Offer(script, &IUseFlipVelocityTransformSystem::SetFlipVelocitySystem, flipVelocityTransformSystem);
}

}  // namespace vorlis
