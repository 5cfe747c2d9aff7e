/*
 * Draws two rectangles around the parent's origin, one for 1920 by 1080 pixels and one for the
 * device screen, and a red cross at their centre. It is done once, on the first frame.
 */
#include "designers/panel/screen_size_line_controller.h"

#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {

void ScreenSizeLineController::OnFirstFrame() {
    constexpr Vector2Int reference{1920, 1080};
    Spawn(reference.x, reference.y, referenceColor);
    Spawn(GetScreen().Width(), GetScreen().Height(), deviceColor);
    SpawnCenterPoint();
}

void ScreenSizeLineController::Spawn(int xScreenSize, int yScreenSize, Color color) const {
    const Vector2Int pixels{xScreenSize, yScreenSize};
    const Vector2 whole = Vector2(pixels) / size;
    // With a size of 100 the reference is 19.2 by 10.8 units, and its edges lie 9.6 and 5.4 from
    // the middle. The halves are taken in whole pixels, so 1081 gives 540.
    const Vector2 half = Vector2(pixels / 2) / size;
    // The first pass draws the top and right edges, the second the bottom and left ones.
    for (const float side : {1.0f, -1.0f}) {
        SpawnLine({0, side * half.y}, {whole.x, thickness}, color);
        SpawnLine({side * half.x, 0}, {thickness, whole.y}, color);
    }
}

void ScreenSizeLineController::SpawnCenterPoint() const {
    constexpr float crossSize = 0.2f;
    SpawnLine({}, {thickness, crossSize}, Color::Red());
    SpawnLine({}, {crossSize, thickness}, Color::Red());
}

void ScreenSizeLineController::SpawnLine(Vector2 pos, Vector2 scale, Color color) const {
    const Object& line = parentSpawn->AddChild("Line", lineTemplate);
    line.GetTransform().SetLocalPosition({pos, 0});
    line.GetTransform().SetLocalScale({scale, 0});
    line.Require<SpriteRenderer>().color = color;
}

}  // namespace vorlis
