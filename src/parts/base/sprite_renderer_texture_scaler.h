#pragma once

#include "engine/scene/component.h"
#include "parts/base/capabilities.h"

namespace vorlis {

class SpriteRenderer;

/// Shows a texture on a sprite at 100 pixels to the unit, and fits the object's box collider to it.
class SpriteRendererTextureScaler : public Component, public ITextureScaler, public ISelectDetail {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    Color defColor;
    bool setCollider = true;

    /// None is ignored.
    void SetTexture(std::shared_ptr<Texture> texture2D) override;
    std::shared_ptr<Texture> GetTexture() const override { return texture; }
    std::string GetTextureName() const override;
    Material& GetMaterial() const override;
    void SetSortingOrder(int order) override;
    int GetSortingOrder() const override;

    void SetColor(Color color, int orderlayer) override;
    Color GetColor(int orderlayer) const override { return orderlayer == 0 ? defColor : Color::White(); }
    int GetColorLayerCount() const override { return 1; }
    void Select(bool select) override;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace vorlis
