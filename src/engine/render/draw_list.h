#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/triangle_stream.h"

namespace vorlis {

class DistanceField;
class Material;
class Sprite;
class Texture;
struct Pose;

/// A corner of a free triangle.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  ///< (0, 0) is the bottom left of the texture
};

/// The look of a rounded rectangle. A radius of half the shorter side or more makes a pill or a circle.
struct BoxStyle {
    Color color;
    float radius = 0;
    float borderWidth = 0;  ///< inwards from the edge
    Color borderColor = Color::Clear();
    float blur = 0;  ///< how wide the edge fades, for a shadow
};

/// The look of a line. One thinner than a pixel is drawn a pixel wide and fainter.
struct LineStyle {
    Color color;
    float width = 0;
    bool closed = false;
};

/// One glyph of a text.
struct GlyphQuad {
    Rect area;
    Rect texels;  ///< its block of the distance field, whose rows count from the top
    Color color;
};

/// How a texture continues beyond its edges on free triangles.
enum class Tiling { None, Horizontal, Both };

/// What a renderer draws on. Things appear in the order given, in the space of the last `SetTransform`, with smooth
/// edges; whatever lies outside the view or the clip rectangle costs next to nothing.
class DrawList {
public:
    /// On for the screen's interface, which stands still and is the sharper for it.
    bool snapsToPixels = false;

    explicit DrawList(TriangleStream& stream);

    /// Starts drawing a space whose point `centre` lies in the middle of the frame.
    void SetView(Point2 centre, double pixelsPerUnit);
    Point2 ViewCentre() const { return viewCentre; }

    void SetTransform(const Pose& pose);
    void SetTransform(Point2 position, float scale = 1, float degrees = 0);

    /// How many pixels a local unit covers.
    float PixelsPerUnit() const;

    /// The nearest local point on a pixel's corner, if the list snaps and the space is upright.
    Vector2 SnapToPixel(Vector2 local) const;

    /// The bounds, in local units, of what can be seen.
    Rect VisibleArea() const;
    bool IsVisible(const Rect& area) const;

    /// Hides what lies outside the area, as it stands on the screen now, until the matching `PopClip`. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    /// Stretches a sprite over an area. Its border, if it has one, keeps its size.
    void Picture(const Sprite& sprite, const Rect& area, Color color = Color::White(),
                 const Material* material = nullptr);
    void Box(const Rect& area, const BoxStyle& style);
    void Line(std::span<const Vector2> points, const LineStyle& style, const Material* material = nullptr);

    /// `weight` thickens the glyphs by that many texels of the field on every side.
    void Glyphs(const std::shared_ptr<DistanceField>& field, std::span<const GlyphQuad> glyphs, float weight = 0);

    /// Triangles with hard edges, coloured by their corners. Every index must name a vertex.
    void Triangles(std::span<const DrawVertex> corners, std::span<const int> triangles,
                   const std::shared_ptr<Texture>& texture = nullptr, Tiling tiling = Tiling::None,
                   const Material* material = nullptr);

private:
    Vector2 ToPixels(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Rect ToPixels(const Rect& area) const;
    void AddQuad(const Rect& area, const Rect& uv, StreamVertex corner);
    void AddSlices(const Sprite& sprite, const Rect& area, const StreamVertex& corner);
    void AddLineSection(Vector2 point, Vector2 left, StreamVertex corner);
    void Submit(const Paint& paint);

    TriangleStream& stream;
    std::shared_ptr<Sprite> white;
    Point2 viewCentre;
    double viewScale = 1;

    /// The local space, in pixels of the frame.
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    std::vector<Rect> clips;  ///< pixels; the first is the frame

    /// The shape being put together.
    std::vector<StreamVertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2> path;
};

}  // namespace vorlis
