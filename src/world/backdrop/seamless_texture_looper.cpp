/*
 * Builds a row of sprite tiles and shifts it by whole tile widths as the camera moves. Init
 * measures a tile, creates the row and centres it on the object; each frame then compares the
 * camera's local x with the middle of the row. Arrange places the tiles and keeps startX in step
 * with them. A virtual hook lets the water variant give each tile its material.
 */
#include "world/backdrop/seamless_texture_looper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {

void SeamlessTextureLooper::Init(const Camera& mainCamera, const std::shared_ptr<Texture>& texture, Color color) {
    // Read before the reset below, because the tiles carry this scale themselves. A repeated Init
    // measures with 1 unless the object's scale is set anew.
    const float tileSize = GetTransform().LocalScale().x;
    GetTransform().SetLocalScale(Vector3(1));
    mainCameraTrans = &mainCamera.GetTransform();
    // The list is emptied as well, so if Init returns early below, OnFrame finds no tiles and does
    // nothing.
    for (const SpriteRenderer* tile : std::exchange(tileRenderers, {})) tile->GetObject().Destroy();

    const auto sprite = std::make_shared<Sprite>(texture);
    // A negative scale mirrors the tiles in x, but their spacing has to stay positive.
    tileWidth = std::abs(static_cast<double>(sprite->Size().x) * tileSize);
    if (tileWidth == 0) return;

    // The two spare tiles leave room for the row to lag behind the camera: a line of 10 with tiles
    // of 3 gets 4 + 2 = 6. The limit is applied before the cast, as a tiny width could give a
    // count too large for an int.
    const auto tileCountX = static_cast<int>(std::min<double>(std::ceil(lineLength / tileWidth) + 2, maxTileCount));
    for (int index = 0; index < tileCountX; ++index) {
        Object& tile = GetObject().AddChild(fmt::format("Tile{}", index));
        tile.GetTransform().SetLocalScale({tileSize, std::abs(tileSize), 1});
        auto& renderer = tile.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.color = color;
        renderer.sortingOrder = orderInLayer;
        SetAdditionallyPropertyToItem(renderer, texture, color);
        tileRenderers.push_back(&renderer);
    }
    // Six tiles of width 3 give 7.5, so the row first runs from -7.5 to 7.5.
    criticalCameraOffset = tileWidth * (tileCountX - 1) / 2;
    Arrange(-criticalCameraOffset);
}

void SeamlessTextureLooper::OnFrame() {
    if (tileRenderers.empty()) return;

    // The tiles are all alike, so moving the row by whole tiles cannot be seen.
    const double cameraX = GetTransform().WorldPose().ToLocal(mainCameraTrans->XY()).x;
    // With that row and the camera at 4, the lag is 4 / 3 tiles, rounded to 1, and startX becomes
    // -4.5. A lag under half a tile moves nothing.
    const double tilesBehind = std::round((cameraX - startX - criticalCameraOffset) / tileWidth);
    if (tilesBehind != 0) Arrange(startX + tilesBehind * tileWidth);
}

void SeamlessTextureLooper::Arrange(double leftmostX) {
    startX = leftmostX;
    for (std::size_t index = 0; index < tileRenderers.size(); ++index) {
        tileRenderers[index]->GetTransform().SetLocalXY({startX + static_cast<double>(index) * tileWidth, 0});
    }
}

void SeamlessTextureLooperWater::SetAdditionallyPropertyToItem(SpriteRenderer& spriteRenderer,
                                                               const std::shared_ptr<Texture>& texture, Color color) {
    // The material must be set before Init; as it is shared, each new tile writes the same values
    // to it again.
    material->SetTexture("_Water", texture);
    material->SetColor("_Color", color);
    spriteRenderer.material = material;
}

}  // namespace vorlis
