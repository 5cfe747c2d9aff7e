#include "engine/physics/physics_component.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace vorlis {

PhysicsWorld& PhysicsComponent::World() const {
    return GetScene().System<PhysicsWorld>();
}

void PhysicsComponent::OnCreate() {
    id = ++World().lastId;
}

}  // namespace vorlis
