/*
 * Hands a press to the enabled listeners of one object and remembers that object, so that the
 * later release goes to the same one. Candidates come front-most first from the physics world; the
 * background object steps in when none of them listens.
 */
#include "engine/physics/collider_pointer.h"

#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/scene/pointer_listener.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

std::vector<IPointerListener*> ListenersOf(const Object& object) {
    std::vector<IPointerListener*> listeners;
    for (const auto& component : object.Components()) {
        auto* listener = dynamic_cast<IPointerListener*>(component.get());
        if (listener && component->IsEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

}  // namespace

void ColliderPointer::Press(Point2 point) {
    // A press that is still held ends before a new one begins.
    Release();
    for (const Collider* collider : scene.System<PhysicsWorld>().CollidersAt(point)) {
        if (ListenersOf(collider->GetObject()).empty()) continue;
        pressed = collider->GetObject();
        break;
    }
    if (!pressed && background && background->IsActiveInScene()) pressed = background;
    if (!pressed) return;
    for (IPointerListener* listener : ListenersOf(*pressed)) Guarded([listener] { listener->OnPointerPress(); });
}

void ColliderPointer::Release() {
    // Cleared before the listeners run, so one that calls Release again finds nothing left to
    // release.
    const Ref<Object> released = std::exchange(pressed, nullptr);
    if (!released) return;
    for (IPointerListener* listener : ListenersOf(*released)) Guarded([listener] { listener->OnPointerRelease(); });
}

}  // namespace vorlis
