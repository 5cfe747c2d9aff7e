#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace vorlis {

class PhysicsWorld;

/// What bodies, colliders and joints have in common: a place in their scene's `PhysicsWorld`.
class PhysicsComponent : public Component {
public:
    /// Unique in the run, rising in the order of creation.
    std::uint64_t Id() const { return id; }

protected:
    PhysicsWorld& World() const;

private:
    void OnCreate() final;

    std::uint64_t id = 0;
};

}  // namespace vorlis
