#pragma once

#include <string>
#include <vector>

#include "world/panel/custom_canvas.h"
#include "world/panel/window_part_element.h"
#include "world/spawn/node_dependencies_block.h"

namespace vorlis {

class FlipVelocityTransformSystem;
class IChangeTransparency;
class Rigidbody2D;

/// One vehicle in the world. What it refers to lasts until the registry destroys it, apart from parts that break off.
struct GameAirplaneBuild {
    std::string name;  ///< the save's name and a number
    Rigidbody2D& rb2;
    Object& mainObject;
    Object& bodyObject;  ///< the parent of the body's parts
    Object& uiObject;    ///< the parent of the panel's parts, shown while the build is selected
    StretchOnCameraCustomCanvas stretchOnCameraCustomCanvas;
    NodeDependenciesBlock nodeDependenciesBlock;
    std::vector<Ref<IChangeTransparency>> changeTransparency;  ///< the parts marked for the X-ray
    std::vector<WindowPartElement> windowPartElements;
    FlipVelocityTransformSystem& flipVelocityTransformSystem;
    bool render = true;

    /// Whether it is near enough to the camera to be running.
    bool IsRender() const { return render; }
    void SetRender(bool running) { render = running; }
};

/// A name for a vehicle in the world that tells it from others of the same save.
std::string MakeLocalBuildName(std::string_view saveName);

}  // namespace vorlis
