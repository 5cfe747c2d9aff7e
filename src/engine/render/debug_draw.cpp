/*
 * Stamps each mark with an end time from the scene clock in `Add` and strokes those not yet past
 * it in `Draw`; both clear out old marks.
 */
#include "engine/render/debug_draw.h"

#include <algorithm>
#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"

namespace vorlis {
namespace {

constexpr float strokePixels = 2;

}  // namespace

void DebugDraw::Line(Point2 from, Point2 to, Color color, float duration) {
    Add({.origin = from, .reach = to - from, .color = color}, duration);
}

void DebugDraw::Circle(Point2 centre, float radius, Color color, float duration) {
    Add({.origin = centre, .radius = radius, .color = color}, duration);
}

void DebugDraw::Draw(DrawList& list) {
    DropExpired();
    for (const Mark& mark : marks) {
        list.SetTransform(mark.origin);
        // Dividing by the scale keeps the stroke 2 pixels wide whatever the zoom: 0.02 units at
        // 100 pixels a unit.
        const float stroke = strokePixels / list.PixelsPerUnit();
        if (mark.radius > 0) {
            list.Box(Rect{}.Grown(Vector2(mark.radius)), {Color::Clear(), mark.radius, stroke, mark.color});
        } else {
            list.Line(std::array{Vector2(0), mark.reach}, {mark.color, stroke});
        }
    }
}

void DebugDraw::Add(Mark mark, float duration) {
    if (!enabled) return;
    // A scene that is never drawn must not pile marks up.
    if (marks.size() == marks.capacity()) DropExpired();
    const Clock& clock = GetClock();
    // At a blend of 0.75 a quarter of a step is left, and the mark lasts at least that long.
    const float untilNextStep = clock.InPhysicsStep() ? Clock::stepLength * (1 - clock.StepBlend()) : 0;
    mark.endTime = clock.Now() + std::max(duration, untilNextStep);
    marks.push_back(mark);
}

void DebugDraw::DropExpired() {
    // Strictly less, so a mark of zero duration survives while the clock still reads the time it
    // was added.
    std::erase_if(marks, [now = GetClock().Now()](const Mark& mark) { return mark.endTime < now; });
}

}  // namespace vorlis
