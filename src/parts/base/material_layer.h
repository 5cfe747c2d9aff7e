#pragma once

#include <memory>
#include <string>

#include "core/records/value_records.h"

namespace vorlis {

class Material;
class ResourceLoader;
class Texture;

inline constexpr int materialLayerCount = 3;

/// What decides how a layer's texture lies on its part.
enum class LayerValue { Rotate, Size, OffsetX, OffsetY, Deformation };

/// A view of the values of one paint layer of a material. The view of a layer that does not exist changes nothing.
class MaterialLayer {
public:
    MaterialLayer(Material& material, int index) : material(material), index(index) {}

    void SetColor(Color color) const;
    Color GetColor() const;

    void SetTexture(std::shared_ptr<Texture> texture) const;
    std::shared_ptr<Texture> GetTexture() const;
    /// Takes the catalogue's texture of that name.
    void LoadTexture(const std::string& name, const ResourceLoader& resourceLoader) const;
    std::string TextureName() const;

    void Set(LayerValue which, float value) const;
    float Get(LayerValue which) const;
    void SavePlacement(float& rotate, float& size, Vector2Serializable& offset, float& deformation) const;
    void LoadPlacement(float rotate, float size, Vector2Serializable offset, float deformation) const;

private:
    bool Exists() const { return index >= 0 && index < materialLayerCount; }

    Material& material;
    int index;
};

}  // namespace vorlis
