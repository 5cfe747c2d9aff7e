/*
 * Keeps a renderer listed with its scene's `RenderScene` while it is enabled, and works out the
 * rank that gives its place in the drawing order.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>

#include "engine/render/render_scene.h"

namespace vorlis {

int sorting_layers::IndexOf(std::string_view name) {
    static constexpr std::array<std::string_view, 5> names{background, standard, customUi, overlay, screen};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? IndexOf(standard) : static_cast<int>(found - names.begin());
}

DrawRank Renderer::Rank() const {
    // The greater rank is in front, so z is negated: z 1 ranks above z 2. A NaN would compare
    // unordered with everything and upset a sort.
    const double z = GetTransform().Position().z;
    return {sorting_layers::IndexOf(sortingLayerName), sortingOrder, std::isnan(z) ? 0 : -z, age};
}

Material& Renderer::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

void Renderer::OnEnable() {
    GetScene().System<RenderScene>().Add(*this);
}

void Renderer::OnDisable() {
    GetScene().System<RenderScene>().Remove(*this);
}

}  // namespace vorlis
