#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class DrawList;

/// The sorting layers, from back to front. The global light falls on the first two only.
namespace sorting_layers {
inline constexpr const char* background = "Background";  ///< the sky and the like
inline constexpr const char* standard = "Default";
inline constexpr const char* customUi = "Custom UI";  ///< a vehicle's control panel
inline constexpr const char* overlay = "Overlay";     ///< a tool's handles and markers
inline constexpr const char* screen = "Screen";       ///< in screen pixels, whatever the camera does

/// An unknown name counts as "Default".
int IndexOf(std::string_view name);
}  // namespace sorting_layers

/// A renderer's place in the drawing order: the greater is in front.
struct DrawRank {
    int layer = 0;  ///< counted from the back
    int order = 0;
    double nearness = 0;
    std::uint64_t age = 0;

    auto operator<=>(const DrawRank&) const = default;  // NOLINT(*-use-nullptr): the compiler's own `< 0`
};

/// Something that is drawn while it is enabled and its object is active. The order is by sorting layer, then sorting
/// order, then z from far to near, then age.
class Renderer : public Behaviour {
public:
    Color color;
    std::string sortingLayerName = sorting_layers::standard;  ///< an unknown name counts as "Default"
    int sortingOrder = 0;

    /// None draws a plain picture. Renderers given the same material share its values.
    std::shared_ptr<Material> material;
    /// A sprite or mesh is drawn once more with each of these.
    std::vector<std::shared_ptr<Material>> extraMaterials;

    /// `material`, which is made a plain one of this renderer's own if there is none.
    Material& GetMaterial();

    DrawRank Rank() const;

    /// The list comes set to the object's `DrawPose`. Drawing must not add, enable or disable renderers.
    virtual void Draw(DrawList& list) = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    std::size_t listIndex = 0;
    std::uint64_t age = 0;  ///< 0 until it is first enabled
};

}  // namespace vorlis
