/*
 * These components each write shader properties to a renderer's material a single time, when the
 * object is created or on its first frame. A missing renderer ends the work quietly.
 */
#include "diagnostics/material_experiments.h"

#include "core/records/number_text.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {

void TestChangeMaterialLocal::OnFirstFrame() {
    constexpr float farthestHoleOffset = 10;
    auto* renderer = GetObject().Get<MeshRenderer>();
    if (!renderer) return;
    renderer->GetMaterial().SetFloat("_Health", GetRandom().Range(0.0f, 1.0f));
    renderer->GetMaterial().SetFloat("_GunHoleOffset", GetRandom().Range(0.0f, farthestHoleOffset));
}

void TestChangeShaderSpriteMesh::OnFirstFrame() {
    if (spriteRenderer) spriteRenderer->GetMaterial().SetFloat("_Select", 1);
}

void TestUvCalculate::OnCreate() {
    auto* renderer = GetObject().Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    // A sprite is always the whole of its texture.
    const Rect uv{{0, 0}, {1, 1}};
    // Each vector carries one axis, with the lower bound first and the upper second, so for the
    // whole texture the shader gets (0, 1, 0, 0) in both.
    renderer->GetMaterial().SetVector("_U", {uv.min.x, uv.max.x, 0, 0});
    renderer->GetMaterial().SetVector("_V", {uv.min.y, uv.max.y, 0, 0});
    for (const float bound : {uv.min.x, uv.max.x, uv.min.y, uv.max.y}) LogInfo(FormatNumber(bound));
}

}  // namespace vorlis
