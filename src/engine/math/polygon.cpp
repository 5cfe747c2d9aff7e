#include "engine/math/polygon.h"

#include <algorithm>
#include <numeric>

namespace vorlis {
namespace {

/// Cuts corners off a counter-clockwise ring of outline points until none is left.
class EarClipper {
public:
    explicit EarClipper(std::span<const Point2> outline) : outline(outline), ring(outline.size()) {
        std::iota(ring.begin(), ring.end(), 0);
        if (SignedArea(outline) < 0) std::ranges::reverse(ring);
    }

    std::vector<int> Run() {
        std::vector<int> triangles;
        std::size_t corner = 0;
        while (ring.size() >= 3) {
            corner = NextEar(corner);
            if (Turn(corner) > 0) triangles.insert(triangles.end(), {Before(corner), ring[corner], After(corner)});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(corner));
        }
        return triangles;
    }

private:
    int Before(std::size_t corner) const { return ring[(corner + ring.size() - 1) % ring.size()]; }
    int After(std::size_t corner) const { return ring[(corner + 1) % ring.size()]; }
    Point2 At(int index) const { return outline[static_cast<std::size_t>(index)]; }

    double Turn(std::size_t corner) const {
        return Cross(At(ring[corner]) - At(Before(corner)), At(After(corner)) - At(ring[corner]));
    }

    bool IsEar(std::size_t corner) const {
        const double turn = Turn(corner);
        if (turn <= 0) return turn == 0;
        const Point2 a = At(Before(corner));
        const Point2 b = At(ring[corner]);
        const Point2 c = At(After(corner));
        return std::ranges::none_of(ring, [&](int index) {
            const Point2 p = At(index);
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
    }

    /// An outline that crosses itself runs out of ears; from then on every corner is cut as it comes.
    std::size_t NextEar(std::size_t start) {
        for (std::size_t tried = 0; tried < ring.size() && !tangled; ++tried) {
            const std::size_t corner = (start + tried) % ring.size();
            if (IsEar(corner)) return corner;
        }
        tangled = true;
        return start % ring.size();
    }

    std::span<const Point2> outline;
    std::vector<int> ring;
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
