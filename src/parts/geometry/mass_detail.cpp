/*
 * Supplies a part's mass and centre of mass, either from its fields or from its shape.
 * MeshDetailMass takes its mass from a fresh collider measurement and its centre from the mesh.
 * The debug marker asks the virtual offset method, so it shows whichever centre applies.
 */
#include "parts/geometry/mass_detail.h"

#include <numeric>

#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "parts/geometry/combined_collider.h"

namespace vorlis {

Vector2 MassDetail::GetCenterOfMassOffset() const {
    return centerOfMassOffset * Vector2(GetTransform().LocalScale());
}

void MassDetail::OnFirstFrame() {
    // The flag starts the routine only here; clearing it later ends the loop, and setting it again
    // does not restart it.
    if (debug) StartRoutine(MarkCenter());
}

Routine MassDetail::MarkCenter() {
    constexpr float markerRadius = 0.1f;
    while (debug) {
        const Point2 centre = Point2(GetTransform().LocalPosition()) + Point2(GetCenterOfMassOffset());
        // The local position is in the parent's space, so the centre needs the parent's pose to
        // reach the world.
        const Object* parent = GetObject().Parent();
        GetScene().System<DebugDraw>().Circle(parent ? parent->GetTransform().WorldPose().ToWorld(centre) : centre,
                                              markerRadius, Color::Yellow());
        co_await NextFrame();
    }
}

float MeshDetailMass::GetMass() const {
    CombinedCollider combinedCollider;
    combinedCollider.CalculateCombinedBounds(GetObject());
    // With a mass of 2, a box of 3 by 4 units weighs 24.
    return combinedCollider.GetArea() * mass;
}

Vector2 MeshDetailMass::GetCenterOfMassOffset() const {
    const auto* meshFilter = GetObject().Get<MeshFilter>();
    // An empty mesh has to leave here, since the mean below divides by the vertex count.
    if (!meshFilter || !meshFilter->mesh || meshFilter->mesh->vertices.empty()) {
        return MassDetail::GetCenterOfMassOffset();
    }
    const std::vector<Vector2>& vertices = meshFilter->mesh->vertices;
    const Vector2 mean =
        std::accumulate(vertices.begin(), vertices.end(), Vector2(0)) / static_cast<float>(vertices.size());
    return mean * Vector2(GetTransform().LocalScale());
}

}  // namespace vorlis
