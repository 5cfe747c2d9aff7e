#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/value_records.h"

namespace vorlis {

class Material;
class ResourceLoader;
class Texture;

inline constexpr int materialLayerCount = 3;

/// How a layer's texture lies on its part.
struct TexturePlacement {
    float rotate = 0;  ///< degrees
    float size = 1;
    Vector2Serializable offset;
    float deformation = 0;

    /// Lists the four values as fields of the enclosing record, under the given names.
    void Visit(FieldVisitor& visit, const std::array<std::string_view, 4>& names);
};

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
    void SetPlacement(const TexturePlacement& placement) const;
    TexturePlacement GetPlacement() const;

private:
    bool Exists() const { return index >= 0 && index < materialLayerCount; }

    Material& material;
    int index;
};

}  // namespace vorlis
