#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"

namespace vorlis {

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
