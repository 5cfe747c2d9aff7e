#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace vorlis {

class Camera;
class Light2D;
class Scene;
class TriangleStream;

/// What there is to draw in a scene: its running renderers and lights, and its camera.
class RenderScene {
public:
    explicit RenderScene(Scene& scene) : scene(scene) {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddLight(const Light2D& light);
    void RemoveLight(const Light2D& light);

    /// The first camera in the scene's tree, if there is one.
    Camera* MainCamera();

    /// That of the global light enabled last; white without one.
    Color GlobalLight() const;

    bool WasEverDrawn() const { return everDrawn; }

    /// Draws everything in order. Without a camera that is the screen layer alone.
    void Draw(TriangleStream& stream);

private:
    struct Turn {
        DrawRank rank;
        Renderer* renderer = nullptr;
    };

    void SortRenderers();

    Scene& scene;
    std::vector<Renderer*> renderers;
    std::uint64_t lastAge = 0;
    std::vector<const Light2D*> lights;
    Ref<Camera> mainCamera;
    std::vector<Turn> turns;
    bool everDrawn = false;
};

}  // namespace vorlis
