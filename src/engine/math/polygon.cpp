#include "engine/math/polygon.h"

#include <algorithm>

namespace vorlis {
namespace {

/// Cuts corners off a counter-clockwise ring of outline points until none is left, going round the ring from
/// each cut to the next corner that can be cut.
class EarClipper {
public:
    explicit EarClipper(std::span<const Point2> outline)
        : outline(outline),
          next(outline.size()),
          before(outline.size()),
          inRing(outline.size(), true),
          blocker(outline.size(), none),
          left(outline.size()) {
        const int count = static_cast<int>(outline.size());
        const bool clockwise = SignedArea(outline) < 0;
        for (int index = 0; index < count; ++index) {
            const int following = (index + 1) % count;
            (clockwise ? before : next)[Slot(index)] = following;
            (clockwise ? next : before)[Slot(following)] = index;
        }
        first = clockwise ? count - 1 : 0;
    }

    std::vector<int> Run() {
        std::vector<int> triangles;
        int corner = first;
        while (left >= 3) {
            corner = NextEar(corner);
            if (Turn(corner) > 0) triangles.insert(triangles.end(), {Before(corner), corner, After(corner)});
            corner = Cut(corner);
        }
        return triangles;
    }

private:
    static constexpr int none = -1;

    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    int Before(int corner) const { return before[Slot(corner)]; }
    int After(int corner) const { return next[Slot(corner)]; }
    Point2 At(int index) const { return outline[Slot(index)]; }

    double Turn(int corner) const { return Cross(At(corner) - At(Before(corner)), At(After(corner)) - At(corner)); }

    /// Takes the corner out of the ring and returns the one after it.
    int Cut(int corner) {
        const int previous = Before(corner);
        const int following = After(corner);
        next[Slot(previous)] = following;
        before[Slot(following)] = previous;
        inRing[Slot(corner)] = false;
        // Their triangles have changed, so what stood in them before says nothing now.
        blocker[Slot(previous)] = blocker[Slot(following)] = none;
        --left;
        return following;
    }

    /// A corner is no ear while a point lies in its triangle. That point is remembered, so that until it is cut or
    /// the corner's neighbours change, asking again costs nothing.
    bool IsEar(int corner) {
        const double turn = Turn(corner);
        if (turn <= 0) return turn == 0;
        int& inside = blocker[Slot(corner)];
        if (inside != none && inRing[Slot(inside)]) return false;
        const Point2 a = At(Before(corner));
        const Point2 b = At(corner);
        const Point2 c = At(After(corner));
        int index = corner;
        for (std::size_t tried = 0; tried < left; ++tried, index = After(index)) {
            const Point2 p = At(index);
            if (p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                Cross(a - c, p - c) >= 0) {
                inside = index;
                return false;
            }
        }
        inside = none;
        return true;
    }

    /// An outline that crosses itself runs out of ears; from then on every corner is cut as it comes.
    int NextEar(int start) {
        int corner = start;
        for (std::size_t tried = 0; tried < left && !tangled; ++tried, corner = After(corner)) {
            if (IsEar(corner)) return corner;
        }
        tangled = true;
        return start;
    }

    std::span<const Point2> outline;
    std::vector<int> next;
    std::vector<int> before;
    std::vector<bool> inRing;
    std::vector<int> blocker;  ///< for each corner, a point last found in its triangle
    std::size_t left;          ///< how many corners the ring still has
    int first = 0;
    bool tangled = false;
};

}  // namespace

double SignedArea(std::span<const Point2> outline) {
    double twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return twice / 2;
}

bool OutlineContains(std::span<const Point2> outline, Point2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point2 a = outline[i];
        const Point2 b = outline[(i + 1) % outline.size()];
        const bool spansHeight = (a.y > point.y) != (b.y > point.y);
        if (spansHeight && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

std::vector<int> Triangulate(std::span<const Point2> outline) {
    if (!std::ranges::all_of(outline, [](Point2 point) { return IsFinite(point); })) return {};
    return EarClipper(outline).Run();
}

std::vector<int> Triangulate(std::span<const Vector2> outline) {
    return Triangulate(std::vector<Point2>(outline.begin(), outline.end()));
}

}  // namespace vorlis
