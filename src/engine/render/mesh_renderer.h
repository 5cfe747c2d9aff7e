#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vorlis {

/// Holds the mesh that its object's `MeshRenderer` draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshFilter`, tinted with `color`, with a line round it.
class MeshRenderer : public Renderer {
public:
    Color outlineColor = Color::Hex(0x22303f);
    float outlineWidth = 0.022f;  ///< local units; the outline is also what smooths the mesh's edge
    float shading = 0;            ///< how much darker the bottom is than the top, from 0 to 1

    void Draw(DrawList& list) override;

private:
    Ref<MeshFilter> filter;
};

}  // namespace vorlis
