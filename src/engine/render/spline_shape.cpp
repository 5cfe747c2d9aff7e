/*
 * Bakes a spline into edge samples and upright pieces of its inside, and draws both with the
 * pictures of a profile. `BakeMesh` hands the controller to the renderer, which keeps a reference
 * to it along with the baked geometry; the profile and density are read from it at each draw.
 * `Draw` moves the origin to the middle of the view, then lays the fill and, after it, the edges,
 * leaving out what lies beyond the view. A later change to the spline shows only after another
 * bake.
 */
#include "engine/render/spline_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

/// Quads collected for one call of `DrawList::Triangles`.
struct Quads {
    std::vector<DrawVertex> corners;
    std::vector<int> triangles;

    // The corners must go round the quad in order, since both triangles share the diagonal from
    // `a` to `c`: with `first` at 4 they are 4, 5, 6 and 4, 6, 7.
    void Add(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
        const int first = static_cast<int>(corners.size());
        corners.insert(corners.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

Bounds BoundsOf(Point2 a, Point2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

Bounds Grown(const Bounds& bounds, double margin) {
    return {bounds.min - margin, bounds.max + margin};
}

// The two ends must differ in x, or this divides by zero. From (0, 0) to (10, 5), x 4 gives y 2.
Point2 PointAtX(Point2 from, Point2 to, double x) {
    return {x, glm::mix(from.y, to.y, (x - from.x) / (to.x - from.x))};
}

const Sprite* EdgeSprite(const SplineShapeProfile& profile, const std::vector<SplineSample>& stretch) {
    // Only the two ends of the stretch decide, so a curved one keeps a single sprite all along.
    // The first range that fits and has sprites wins.
    const float facing = AngleOf(stretch.back().position - stretch.front().position);
    for (const SplineShapeProfile::AngleRange& range : profile.angleRanges) {
        if (!range.sprites.empty() && WrapDegrees(facing - range.start) <= range.end - range.start) {
            return range.sprites.front().get();
        }
    }
    return nullptr;
}

float TallestEdge(const SplineShapeProfile& profile) {
    float tallest = 0;
    for (const SplineShapeProfile::AngleRange& range : profile.angleRanges) {
        for (const auto& sprite : range.sprites) tallest = std::max(tallest, sprite->Size().y);
    }
    return tallest;
}

double LengthOf(const std::vector<SplineSample>& stretch) {
    double length = 0;
    // Adds up the same straight pieces that `DrawEdge` walks, so that its repeats come out whole
    // at the end.
    for (std::size_t i = 1; i < stretch.size(); ++i)
        length += glm::distance(stretch[i - 1].position, stretch[i].position);
    return length;
}

}  // namespace

void SplineShapeController::BakeMesh() {
    if (auto* renderer = GetObject().Get<SplineShapeRenderer>()) renderer->Bake(*this);
}

void SplineShapeRenderer::Draw(DrawList& list) {
    if (!controller || !controller->profile) return;

    // The spline's coordinates are too large for floats, so it is drawn from its point in the middle of the view.
    Pose pose = GetTransform().DrawPose();
    const Point2 origin = pose.ToLocal(list.ViewCentre());
    pose.origin = pose.ToWorld(Point3(origin, 0));
    list.SetTransform(pose);
    const Rect visible = list.VisibleArea();
    // The visible area is measured from the moved origin, so the origin is added back to compare
    // it with spline coordinates. The margin keeps edges whose line is out of view but whose
    // picture reaches into it.
    const Bounds view =
        Grown({origin + Point2(visible.min), origin + Point2(visible.max)}, TallestEdge(*controller->profile));
    if (localBounds && !localBounds->Overlaps(view)) return;

    DrawFill(list, origin, view);
    for (const std::vector<SplineSample>& stretch : stretches) DrawEdge(list, origin, view, stretch);
}

void SplineShapeRenderer::Bake(const SplineShapeController& source) {
    controller = &source;
    // The old shape goes first, so a spline with a point that is not finite draws nothing rather
    // than what was baked before. Such a point would also upset the sorting of the cuts.
    stretches.clear();
    inside.clear();
    const std::vector<Point2> outline = source.spline.Outline();
    if (!std::ranges::all_of(outline, [](Point2 point) { return IsFinite(point); })) return;
    stretches = source.spline.Sample();
    if (!source.spline.openEnded) CutIntoTrapezoids(outline);
}

/// Cuts upright through every point. Unlike the long slivers of a triangulation, the pieces out of view can be left
/// out.
void SplineShapeRenderer::CutIntoTrapezoids(const std::vector<Point2>& outline) {
    std::vector<double> cuts;
    cuts.reserve(outline.size());
    for (const Point2 point : outline) cuts.push_back(point.x);
    std::ranges::sort(cuts);
    // Only neighbours are compared, hence the sort before. With distinct cuts, each strip has a
    // width above zero.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<std::pair<Point2, Point2>> crossings;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        crossings.clear();
        // Starting from the last point brings in the edge that closes the outline. Two distinct
        // cuts are needed to get here, so the outline is not empty.
        Point2 from = outline.back();
        for (const Point2 to : outline) {
            // As there is a cut at each point, an edge spans a strip wholly or not at all. With
            // cuts at 0, 4 and 10, an edge from 0 to 10 counts in both strips and one from 0 to 4
            // in the first. An upright edge spans none, which keeps `PointAtX` from dividing by
            // zero.
            if (std::min(from.x, to.x) <= cuts[cut - 1] && std::max(from.x, to.x) >= cuts[cut]) {
                crossings.emplace_back(PointAtX(from, to, cuts[cut - 1]), PointAtX(from, to, cuts[cut]));
            }
            from = to;
        }
        // The sum of an edge's two heights orders it by its middle, which still tells apart edges
        // that meet at one side of the strip.
        std::ranges::sort(crossings, {}, [](const auto& edge) { return edge.first.y + edge.second.y; });
        // Going up, the inside lies between the first and second edge, then the third and fourth;
        // the gap between the second and third is outside.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            inside.push_back(
                {crossings[i - 1].first, crossings[i - 1].second, crossings[i].second, crossings[i].first});
        }
    }
}

void SplineShapeRenderer::DrawFill(DrawList& list, Point2 origin, const Bounds& view) const {
    const std::shared_ptr<Texture>& texture = controller->profile->fillTexture;
    if (!texture) return;
    const double density =
        controller->fillPixelsPerUnit > 0 ? controller->fillPixelsPerUnit : Sprite::defaultPixelsPerUnit;
    const Point2 repeatsPerUnit = density / Point2(texture->Width(), texture->Height());
    // Taking off whole repeats leaves the tiled picture in place but keeps the numbers small: at
    // half a repeat per unit, x 1001 is repeat 500.5, which becomes 0.5.
    const Point2 firstRepeat = glm::floor(origin * repeatsPerUnit);
    const auto corner = [&](Point2 point, Color tint) {
        return DrawVertex{point - origin, tint, point * repeatsPerUnit - firstRepeat};
    };

    // A fringe that fades out over a pixel smooths the skyline.
    const Point2 fringe(0, 1 / list.PixelsPerUnit());
    Quads quads;
    for (const Trapezoid& piece : inside) {
        Bounds bounds = BoundsOf(piece.bottomLeft, piece.topRight);
        // One diagonal is not enough when the sides differ in height: with the left side from 0 to
        // 5 and the right from 0 to 1, the first box stops at 1.
        bounds.Enclose(BoundsOf(piece.bottomRight, piece.topLeft));
        if (!bounds.Overlaps(view)) continue;
        const DrawVertex topLeft = corner(piece.topLeft, color);
        const DrawVertex topRight = corner(piece.topRight, color);
        quads.Add(corner(piece.bottomLeft, color), corner(piece.bottomRight, color), topRight, topLeft);
        quads.Add(topLeft, topRight, corner(piece.topRight + fringe, Color::Clear()),
                  corner(piece.topLeft + fringe, Color::Clear()));
    }
    list.Triangles(quads.corners, quads.triangles, texture, Tiling::Both, material.get());
}

void SplineShapeRenderer::DrawEdge(DrawList& list, Point2 origin, const Bounds& view,
                                   const std::vector<SplineSample>& stretch) const {
    const Sprite* sprite = EdgeSprite(*controller->profile, stretch);
    if (!sprite) return;

    // The band is a pixel wider on each side, where the sprite fades out. On a filled shape it sinks as far as that
    // fade reaches, so that nothing shows through between the two.
    const Rect area = sprite->Area();
    // The fade is the larger of a screen pixel and a sprite pixel: at 50 screen pixels and 100
    // sprite pixels per unit, it is 0.02 units.
    const float fade = std::max(1 / list.PixelsPerUnit(), 1 / sprite->pixelsPerUnit);
    const float sink = inside.empty() ? 0 : fade;
    const auto corner = [&](const SplineSample& sample, float height, double u) {
        // The picture's height runs from 0 at the bottom of the area to 1 at the top, so the added
        // rims fall just outside that range.
        return DrawVertex{Vector2(sample.position - origin) + sample.left * (height - sink), color,
                          Vector2(u, (height - area.min.y) / area.Size().y)};
    };
    const float bottom = area.min.y - fade;
    const float top = area.max.y + fade;

    // A whole number of repeats to a stretch lets the next one start afresh without a seam.
    const double length = LengthOf(stretch);
    // A stretch 10.4 long with a sprite 3 wide gets 3 repeats, slightly widened. One shorter than
    // the sprite still gets a whole one, squeezed.
    const double repeatsPerUnit = std::max(1.0, std::round(length / area.Size().x)) / length;
    Quads quads;
    double u = 0;
    for (std::size_t i = 1; i < stretch.size(); ++i) {
        const SplineSample& from = stretch[i - 1];
        const SplineSample& to = stretch[i];
        const double nextU = u + glm::distance(from.position, to.position) * repeatsPerUnit;
        if (BoundsOf(from.position, to.position).Overlaps(view)) {
            quads.Add(corner(from, bottom, u), corner(to, bottom, nextU), corner(to, top, nextU), corner(from, top, u));
        }
        // Dropping whole repeats keeps the number small: a piece ending at 1.2 lets the next start
        // at 0.2. This also runs for pieces out of view, or the picture would slide as the view
        // moves.
        u = glm::fract(nextU);
    }
    list.Triangles(quads.corners, quads.triangles, sprite->texture, Tiling::Horizontal, material.get());
}

}  // namespace vorlis
