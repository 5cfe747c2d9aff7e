#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

class DrawList;
class Scene;

/// Diagnostic marks over the world: `GetScene().System<DebugDraw>().Line(from, to, color)`. A mark lasts `duration`
/// seconds, and at least for the frame or physics step that made it.
class DebugDraw {
public:
    bool enabled = false;  ///< marks are ignored until a scene switches this on

    explicit DebugDraw(Scene&) {}

    void Line(Point2 from, Point2 to, Color color, float duration = 0);
    void Circle(Point2 centre, float radius, Color color, float duration = 0);

    void Draw(DrawList& list);

private:
    struct Mark {
        Point2 origin;
        Vector2 reach;     ///< to a line's far end
        float radius = 0;  ///< above 0 for a circle
        Color color;
        double endTime = 0;
    };

    void Add(Mark mark, float duration);
    void DropExpired();

    std::vector<Mark> marks;
};

}  // namespace vorlis
