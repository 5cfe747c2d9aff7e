/*
 * Reads and writes one paint layer of a material through property names built from the layer's
 * index. Each access to the material asks `Exists` first: outside the range a write does nothing,
 * and a read gives white, no texture or 0. The view keeps no values of its own, which is why even
 * its setters are const.
 */
#include "parts/base/material_layer.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "core/catalogue/resource_loader.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

// The index replaces `{0}`, so the colour of layer 2 is `_ColorLayer2`.
constexpr std::string_view colorProperty = "_ColorLayer{0}";
constexpr std::string_view textureProperty = "_LayerTexture{0}";
/// In the order of `LayerValue`.
constexpr std::array<std::string_view, 5> valueProperties{"_RotateLayer{0}", "_SizeLayer{0}", "_OffsetXLayer{0}",
                                                          "_OffsetYLayer{0}", "_DeformationLayer{0}"};

std::string Property(std::string_view format, int layer) {
    // `fmt::runtime` is needed because the pattern is not a compile-time constant here; a
    // malformed one would throw when used.
    return fmt::format(fmt::runtime(format), layer);
}

std::string Property(LayerValue which, int layer) {
    // The enum's number picks the pattern: `OffsetX` is 2, so layer 1 gives `_OffsetXLayer1`. Both
    // lists must change together.
    return Property(valueProperties[static_cast<std::size_t>(which)], layer);
}

}  // namespace

void MaterialLayer::SetColor(Color color) const {
    if (Exists()) material.SetColor(Property(colorProperty, index), color);
}

Color MaterialLayer::GetColor() const {
    return Exists() ? material.GetColor(Property(colorProperty, index)) : Color::White();
}

void MaterialLayer::SetTexture(std::shared_ptr<Texture> texture) const {
    if (Exists()) material.SetTexture(Property(textureProperty, index), std::move(texture));
}

std::shared_ptr<Texture> MaterialLayer::GetTexture() const {
    return Exists() ? material.GetTexture(Property(textureProperty, index)) : nullptr;
}

void MaterialLayer::LoadTexture(const std::string& name, const ResourceLoader& resourceLoader) const {
    // The catalogue is asked even when the layer does not exist; only the setting is skipped.
    SetTexture(resourceLoader.GetTextureItemByName(name).texture);
}

std::string MaterialLayer::TextureName() const {
    const std::shared_ptr<Texture> texture = GetTexture();
    return texture ? texture->name : "";
}

void MaterialLayer::Set(LayerValue which, float value) const {
    if (Exists()) material.SetFloat(Property(which, index), value);
}

float MaterialLayer::Get(LayerValue which) const {
    return Exists() ? material.GetFloat(Property(which, index)) : 0;
}

// Overwrites every output, so a layer that does not exist gives 0 throughout, the size included.
void MaterialLayer::SavePlacement(float& rotate, float& size, Vector2Serializable& offset, float& deformation) const {
    rotate = Get(LayerValue::Rotate);
    size = Get(LayerValue::Size);
    offset = {Get(LayerValue::OffsetX), Get(LayerValue::OffsetY)};
    deformation = Get(LayerValue::Deformation);
}

void MaterialLayer::LoadPlacement(float rotate, float size, Vector2Serializable offset, float deformation) const {
    Set(LayerValue::Rotate, rotate);
    Set(LayerValue::Size, size);
    Set(LayerValue::OffsetX, offset.X);
    Set(LayerValue::OffsetY, offset.Y);
    Set(LayerValue::Deformation, deformation);
}

}  // namespace vorlis
