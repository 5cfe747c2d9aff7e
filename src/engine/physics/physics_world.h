#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/solver.h"

namespace vorlis {

class Object;
class Scene;

/// Where a ray met a collider. A ray that starts inside one meets it there, at distance 0.
struct RaycastHit {
    Collider* collider = nullptr;
    Point2 point{0};
    double distance = 0;
};

/// A scene's bodies, colliders and joints: `scene.System<PhysicsWorld>()`. Queries see every running collider,
/// triggers included, as it stands at that moment.
class PhysicsWorld {
public:
    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    explicit PhysicsWorld(Scene&) {}

    /// Moves the bodies on by one step, then reports contacts and trigger overlaps. The solver is most exact around
    /// `focus`, the camera's position; without one it keeps to the first body.
    void Step(std::optional<Point2> focus);

    /// Front-most first: by z, and the later made of two at the same z.
    std::vector<Collider*> CollidersAt(Point2 point, LayerMask mask = LayerMask::Everything()) const;

    /// The nearest hit.
    std::optional<RaycastHit> Raycast(Point2 origin, Vector2 direction, double length = unlimited,
                                      LayerMask mask = LayerMask::Everything()) const;
    /// One hit for each collider on the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Point2 origin, Vector2 direction, double length = unlimited,
                                       LayerMask mask = LayerMask::Everything()) const;

    /// The running body on `object` or nearest above it.
    Rigidbody2D* NearestBody(const Object* object) const;

private:
    friend class Collider;
    friend class Rigidbody2D;
    friend class WheelJoint;

    void Add(Rigidbody2D& body);
    void Remove(const Rigidbody2D& body);

    std::vector<Solver::Mover> Movers();
    void Solve(std::optional<Point2> focus);
    static void Report(const std::vector<Solver::Impact>& impacts);
    std::vector<std::pair<Collider*, Collider*>> TriggerOverlaps() const;
    void ReportTriggers();

    // All by id, which keeps every run in the same order.
    std::map<std::uint64_t, Rigidbody2D*> bodies;
    std::map<std::uint64_t, Collider*> colliders;
    std::map<std::uint64_t, WheelJoint*> joints;
    std::unordered_map<const Object*, Rigidbody2D*> bodyOfObject;

    Solver solver;
    std::set<std::pair<std::uint64_t, std::uint64_t>> overlapping;
};

}  // namespace vorlis
