#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

class Collider;
class Rigidbody2D;
class WheelJoint;

/// Runs Box2D over a scene's bodies, colliders and joints. It calls no code of the game.
class Solver {
public:
    /// A body that moves in this step.
    struct Mover {
        Rigidbody2D* body = nullptr;
        const Rigidbody2D* root = nullptr;  ///< the topmost body above it, or itself
        int depth = 0;                      ///< how many bodies are above it
    };

    /// A collider that is no trigger.
    struct Solid {
        Collider* collider = nullptr;
        const Rigidbody2D* body = nullptr;  ///< none for a static collider
    };

    /// Two colliders that did not touch in the step before.
    struct Impact {
        Collider* first = nullptr;
        Collider* second = nullptr;
        Point2 point{0};
        Vector2 relativeVelocity{0};  ///< of the second as seen from the first
    };

    Solver();
    ~Solver();

    /// `movers` lists a body before those below it. Floats are most exact near `focus`.
    std::vector<Impact> Step(std::span<const Mover> movers, std::span<const Solid> solids,
                             std::span<WheelJoint* const> joints, std::optional<Point2> focus);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vorlis
