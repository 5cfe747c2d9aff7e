#include "engine/render/render_scene.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/light_2d.h"

namespace vorlis {
namespace {

constexpr std::array<std::string_view, 5> layerNames{sorting_layers::background, sorting_layers::standard,
                                                     sorting_layers::customUi, sorting_layers::overlay,
                                                     sorting_layers::screen};
constexpr int standardLayer = 1;
constexpr int screenLayer = 4;

int LayerOf(const Renderer& renderer) {
    const auto found = std::ranges::find(layerNames, renderer.sortingLayerName);
    return found == layerNames.end() ? standardLayer : static_cast<int>(found - layerNames.begin());
}

void DrawRenderer(Renderer& renderer, DrawList& list) {
    list.SetTransform(renderer.GetTransform().DrawPose());
    Guarded([&] { renderer.Draw(list); });
}

}  // namespace

void RenderScene::Add(Renderer& renderer) {
    if (renderer.age == 0) renderer.age = ++lastAge;
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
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
    if (!mainCamera) mainCamera = scene.Root().GetInChildren<Camera>();
    return mainCamera.Get();
}

Color RenderScene::GlobalLight() const {
    Color light;
    for (const Light2D* candidate : lights) {
        if (candidate->type == Light2D::Type::Global) light = candidate->color * candidate->intensity;
    }
    return light.WithAlpha(1);
}

void RenderScene::Draw(TriangleStream& stream) {
    SortRenderers();
    const auto firstOnScreen = std::ranges::lower_bound(turns, screenLayer, {}, &Turn::layer);
    DrawList list(stream);

    if (const Camera* camera = MainCamera()) {
        list.SetView(Point2(camera->GetTransform().DrawPose().origin), camera->PixelsPerUnit());
        for (const Turn& turn : std::span(turns.begin(), firstOnScreen)) {
            stream.SetLit(turn.layer <= standardLayer);
            DrawRenderer(*turn.renderer, list);
        }
        stream.SetLit(false);
        scene.System<DebugDraw>().Draw(list);
    }

    list.SetView(Point2(stream.FrameSize()) / 2.0, 1);
    for (const Turn& turn : std::span(firstOnScreen, turns.end())) DrawRenderer(*turn.renderer, list);
}

void RenderScene::SortRenderers() {
    turns.clear();
    for (Renderer* renderer : renderers) {
        const double z = renderer->GetTransform().Position().z;
        turns.push_back({LayerOf(*renderer), renderer->sortingOrder, std::isnan(z) ? 0 : -z, renderer->age, renderer});
    }
    std::ranges::sort(turns, {},
                      [](const Turn& turn) { return std::tie(turn.layer, turn.order, turn.nearness, turn.age); });
}

}  // namespace vorlis
