/*
 * Provides a square view of known scale, fills it with simple props, and checks what is drawn.
 * `Shows` compares one pixel with a colour and `CountDifferences` compares whole frames, both by
 * the distance between colours with channels from 0 to 1 and the same tolerance. Alpha is left
 * out.
 */
#include "support/stage.h"

#include <fmt/format.h>

#include "engine/math/polygon.h"
#include "engine/render/pictures.h"

namespace vorlis {
namespace {

constexpr int screenSide = 256;
// One channel alone may be off by 10 of 255 (0.039) but not by 11 (0.043).
constexpr float tolerance = 0.04f;

Vector3 Channels(const Pixel& pixel) {
    return Vector3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

}  // namespace

Stage::Stage() : Driver(DriverOptions{.screenSize = {screenSide, screenSide}}), camera(AddObject().Add<Camera>()) {
    // This is half the height of the view, so 256 pixels cover 8 units.
    camera.orthographicSize = 4;
}

Object& Stage::AddObject(Point2 position) const {
    Object& object = GetScene().AddObject("Prop");
    object.GetTransform().SetXY(position);
    return object;
}

SpriteRenderer& Stage::AddSquare(Color color, Point2 position, float side) const {
    auto& renderer = AddObject(position).Add<SpriteRenderer>(WhiteSprite());
    renderer.color = color;
    renderer.size = Vector2(side);
    return renderer;
}

MeshRenderer& Stage::AddPolygon(const std::vector<Vector2>& outline, Point2 position) const {
    Object& object = AddObject(position);
    object.Add<MeshFilter>().mesh = std::make_shared<Mesh>(Mesh{outline, outline, Triangulate(outline)});
    return object.Add<MeshRenderer>();
}

testing::AssertionResult Stage::Shows(Point2 position, Color expected) {
    const Vector2Int pixel(camera.WorldToScreen(position));
    // Screen positions count up from the bottom and the frame's rows down from the top, so screen
    // row 0 is read from row 255.
    const Vector3 seen = Channels(Frame().At(pixel.x, screenSide - 1 - pixel.y));
    if (glm::distance(seen, Vector3(expected.r, expected.g, expected.b)) < tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it shows ({:.2f}, {:.2f}, {:.2f})", seen.r, seen.g, seen.b);
}

// The loop runs over the length of `a`, so `b` must be at least as large.
int CountDifferences(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.Data().size(); ++i) {
        if (glm::distance(Channels(a.Data()[i]), Channels(b.Data()[i])) >= tolerance) ++count;
    }
    return count;
}

}  // namespace vorlis
