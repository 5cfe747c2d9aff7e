#include "diagnostics/physics_experiments.h"

#include <fmt/core.h>

#include "core/records/number_text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "parts/geometry/combined_collider.h"

namespace vorlis {

void TestApplyForceToChild::ApplyForceUpward() const {
    if (!rb2d || !childObject) return LogError("Rigidbody2D или дочерний объект не назначены.");
    rb2d->AddImpulseAtPosition(Normalized(childObject->Up()) * force, childObject->XY());
}

void TestApplyForceToChild::OnFrame() {
    if (GetInput().IsKeyHeld(Key::Space)) ApplyForceUpward();
}

void TestRbForce::OnFirstFrame() {
    rb = GetObject().Get<Rigidbody2D>();
}

void TestRbForce::OnFrame() {
    if (rb) rb->AddImpulse(GetTransform().Up() * force * GetClock().FrameTime());
}

void TestUnparentChildren::OnContactBegin(const Contact& /*contact*/) {
    // By now the solver has stopped the body, so it is the speed on the way in that counts.
    if (!rb || glm::length(rb->VelocityBeforeStep()) <= force) return;
    Object& piece = GetObject();
    if (auto* picture = piece.Get<SpriteRenderer>()) picture->color = Color::Blue();
    // A body that is added while the piece is still on its carrier takes the carrier's velocity.
    auto& body = piece.GetOrAdd<Rigidbody2D>();
    piece.SetParent(nullptr);
    for (const auto& child : piece.Children()) {
        if (auto* breakable = child->Get<TestUnparentChildren>()) breakable->rb = body;
    }
}

void TestColisionEntre::OnCreate() {
    for (Collider* collider : GetObject().GetAll<Collider>()) {
        collider->triggerStayed.Connect(*this, [](Collider&) { LogInfo("Enter"); });
    }
}

void TestCombinedCollider::OnEnable() {
    CombinedCollider combined(/*debug=*/true);
    combined.CalculateCombinedBounds(GetObject());
    LogInfo(
        fmt::format("W: {0} H: {1}", FormatNumber(combined.GetSizeWidth()), FormatNumber(combined.GetSizeHeight())));
}

}  // namespace vorlis
