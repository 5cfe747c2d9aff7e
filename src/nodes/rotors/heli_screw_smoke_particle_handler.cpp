/*
 * Places one dust emitter where the rotor's downwash lands and sets its rate each frame. The
 * emitter is made on the first frame as an object of its own, follows the surface found below the
 * hub, and goes when this component is destroyed. Once health runs out it is stopped and no longer
 * updated.
 */
#include "nodes/rotors/heli_screw_smoke_particle_handler.h"

#include "engine/physics/physics_world.h"
#include "engine/render/debug_draw.h"
#include "engine/render/particle_system.h"
#include "parts/damage/health_system.h"

namespace vorlis {

void HeliScrewSmokeParticleHandler::OnFirstFrame() {
    auto& smoke = GetScene().AddObject("Rotor dust", particleSystemSmokeTemplate).Require<ParticleSystem>();
    smoke.GetTransform().SetPosition({0, 0, screwTrans->LocalPosition().z});
    smoke.radius = smokeWidth / 2 * std::abs(GetTransform().LocalScale().x);
    smoke.emissionRate = 0;
    smoke.Play();
    particleSystemSmoke = smoke;
}

void HeliScrewSmokeParticleHandler::OnFrame() {
    if (debugMode) MarkEdges();
    if (death) return;
    if (healthSystem->GetCurrentHealth01() <= 0) {
        death = true;
        return particleSystemSmoke->Stop();
    }
    // Stays at 0 when no surface is in reach.
    particleSystemSmoke->emissionRate = 0;
    if (const std::optional<Point2> surface = FindSurface()) {
        const auto distance = static_cast<float>(glm::distance(*surface, screwTrans->XY()));
        // With the defaults, push 0.8 at distance 3 of 15 gives 50 * 0.8 * 0.8 = 32 particles a
        // second.
        particleSystemSmoke->emissionRate = maxParticleItem * screwValue * (1 - distance / maxRayDist);
        particleSystemSmoke->GetTransform().SetXY(*surface);
    }
}

void HeliScrewSmokeParticleHandler::OnDestroy() {
    // Empty if this is destroyed before its first frame.
    if (particleSystemSmoke) particleSystemSmoke->GetObject().Destroy();
}

std::optional<Point2> HeliScrewSmokeParticleHandler::FindSurface() const {
    const Point2 rotor = screwTrans->XY();
    if (const auto hit = GetScene().System<PhysicsWorld>().Raycast(rotor, -screwTrans->Up(), maxRayDist, layerMask)) {
        return hit->point;
    }
    // With no hit, height 0 counts as the surface, straight below the hub however it is tilted.
    if (rotor.y > 0 && rotor.y < maxRayDist) return Point2(rotor.x, 0);
    return std::nullopt;
}

void HeliScrewSmokeParticleHandler::MarkEdges() const {
    constexpr float markerRadius = 0.1f;
    const Point2 reach(screwTrans->Right() * (smokeWidth / 2));
    for (const Point2& edge : {screwTrans->XY() - reach, screwTrans->XY() + reach}) {
        GetScene().System<DebugDraw>().Circle(edge, markerRadius, Color::Green());
    }
}

}  // namespace vorlis
