#include "engine/physics/physics_component.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

/// Counted over the whole run, since an object may survive into another scene.
struct LastId {
    std::uint64_t value = 0;
};

}  // namespace

PhysicsWorld& PhysicsComponent::World() const {
    return GetScene().System<PhysicsWorld>();
}

void PhysicsComponent::OnCreate() {
    id = ++RunState<LastId>().value;
}

}  // namespace vorlis
