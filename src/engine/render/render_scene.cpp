/*
 * Keeps a scene's renderers and lights, and draws the renderers in order. The list of renderers is
 * unsorted and each knows its index in it, which makes removal cheap; the drawing order is built
 * anew from their ranks every frame. Draw splits that order at the screen layer: what comes before
 * is seen through the camera, and the rest is laid out in pixels. Without a camera only the second
 * part is drawn.
 */
#include "engine/render/render_scene.h"

#include <algorithm>
#include <span>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/light_2d.h"

namespace vorlis {
namespace {

void DrawRenderer(Renderer& renderer, DrawList& list) {
    // Set for each renderer, since its Draw may change the list's transform, as ParticleSystem's
    // does.
    list.SetTransform(renderer.GetTransform().DrawPose());
    Guarded([&] { renderer.Draw(list); });
}

}  // namespace

void RenderScene::Add(Renderer& renderer) {
    // Numbered on the first Add only, so a renderer that is removed and added again keeps its age.
    if (renderer.age == 0) renderer.age = ++lastAge;
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer takes the freed place: removing index 1 of 4 moves index 3 there. It also
    // works when the renderer is itself the last. It must be in the list.
    renderers.back()->listIndex = renderer.listIndex;
    renderers[renderer.listIndex] = renderers.back();
    renderers.pop_back();
}

void RenderScene::AddLight(const Light2D& light) {
    lights.push_back(&light);
}

void RenderScene::RemoveLight(const Light2D& light) {
    std::erase(lights, &light);
}

Camera* RenderScene::MainCamera() {
    // Searched for again at each call until a camera turns up, then remembered.
    if (!mainCamera) mainCamera = scene.Root().GetInChildren<Camera>();
    return mainCamera.Get();
}

Color RenderScene::GlobalLight() const {
    Color light;
    for (const Light2D* candidate : lights) {
        // Of several global lights the last in the list wins. The alpha is set to 1 afterwards, as
        // the intensity may have scaled it.
        if (candidate->type == Light2D::Type::Global) light = candidate->color * candidate->intensity;
    }
    return light.WithAlpha(1);
}

void RenderScene::Draw(TriangleStream& stream) {
    everDrawn = true;
    SortRenderers();
    // The binary search relies on the sort just done.
    const auto firstOnScreen = std::ranges::lower_bound(turns, sorting_layers::IndexOf(sorting_layers::screen), {},
                                                        [](const Turn& turn) { return turn.rank.layer; });
    const int lastLitLayer = sorting_layers::IndexOf(sorting_layers::standard);
    DrawList list(stream);

    if (const Camera* camera = MainCamera()) {
        list.SetView(Point2(camera->GetTransform().DrawPose().origin), camera->PixelsPerUnit());
        for (const Turn& turn : std::span(turns.begin(), firstOnScreen)) {
            stream.SetLit(turn.rank.layer <= lastLitLayer);
            DrawRenderer(*turn.renderer, list);
        }
        stream.SetLit(false);
        scene.System<DebugDraw>().Draw(list);
    }

    // Centring the view on half the frame at one pixel a unit puts the origin in a corner: 800 by
    // 600 is centred on (400, 300).
    list.SetView(Point2(stream.FrameSize()) / 2.0, 1);
    list.snapsToPixels = true;
    for (const Turn& turn : std::span(firstOnScreen, turns.end())) DrawRenderer(*turn.renderer, list);
}

void RenderScene::SortRenderers() {
    turns.clear();
    // Each rank is worked out once here and not at every comparison.
    for (Renderer* renderer : renderers) turns.push_back({renderer->Rank(), renderer});
    std::ranges::sort(turns, {}, &Turn::rank);
}

}  // namespace vorlis
