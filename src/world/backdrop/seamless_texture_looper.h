#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;
class Material;
class SpriteRenderer;
class Texture;

/// Lays copies of a texture side by side and keeps the row under the camera, so that it seems endless.
class SeamlessTextureLooper : public Behaviour {
public:
    /// However small the tiles are, the row gets shorter rather than have more than this.
    static constexpr int maxTileCount = 512;

    float lineLength = 10;  ///< that the row covers at least
    int orderInLayer = 0;

    /// Makes the tiles. They take over the object's scale, which becomes 1.
    void Init(const Camera& mainCamera, const std::shared_ptr<Texture>& texture, Color color);

private:
    void OnFrame() override;
    virtual void SetAdditionallyPropertyToItem(SpriteRenderer& /*spriteRenderer*/,
                                               const std::shared_ptr<Texture>& /*texture*/, Color /*color*/) {}

    void Arrange(double leftmostX);

    const Transform* mainCameraTrans = nullptr;
    std::vector<SpriteRenderer*> tileRenderers;  ///< left to right
    double tileWidth = 0;
    double startX = 0;                ///< local x of the leftmost tile
    double criticalCameraOffset = 0;  ///< from an end tile to the middle of the row
};

/// A looper whose tiles share one water material.
class SeamlessTextureLooperWater : public SeamlessTextureLooper {
public:
    std::shared_ptr<Material> material;

private:
    void SetAdditionallyPropertyToItem(SpriteRenderer& spriteRenderer, const std::shared_ptr<Texture>& texture,
                                       Color color) override;
};

}  // namespace vorlis
