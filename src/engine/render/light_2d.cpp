/*
 * Draws a point light as a tinted square through its own material, and registers both types with
 * the scene's `RenderScene` while enabled.
 */
#include "engine/render/light_2d.h"

#include "engine/render/draw_list.h"
#include "engine/render/pictures.h"
#include "engine/render/render_scene.h"

namespace vorlis {
namespace {

/// In front of the parts around it, so that they catch the glow.
constexpr int lightOrder = 100;

}  // namespace

Light2D::Light2D(Type type) : type(type) {
    sortingOrder = lightOrder;
    // Each light has its own material, because `Draw` writes this light's intensity into it.
    material = std::make_shared<Material>("point_light");
}

void Light2D::Draw(DrawList& list) {
    if (type != Type::Point || intensity <= 0) return;
    material->SetFloat("intensity", intensity);
    // The square reaches `radius` to each side of the object's origin.
    list.Picture(*WhiteSprite(), Rect{}.Grown(Vector2(radius)), color, material.get());
}

void Light2D::OnEnable() {
    Renderer::OnEnable();
    GetScene().System<RenderScene>().AddLight(*this);
}

void Light2D::OnDisable() {
    Renderer::OnDisable();
    GetScene().System<RenderScene>().RemoveLight(*this);
}

}  // namespace vorlis
