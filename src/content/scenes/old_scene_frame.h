#pragma once

#include <functional>

#include "content/scenes/scene_basics.h"
#include "content/theme/ui.h"

namespace vorlis {

class OldEditorCameraController;

/// What the two scenes of the earlier generation share: the basics of a scene, a background that pans the view, and a
/// top bar with the way to the menu, the console and the view's buttons.
struct OldSceneFrame {
    SceneBasics basics;
    OldEditorCameraController& view;
    Ui middle;  ///< a row in the middle of the top bar
    Ui right;   ///< a row at its right

    /// Runs `start` in the scene's first frame, once the console is ready.
    void AtStart(std::function<void()> start) const;
};

OldSceneFrame AddOldSceneFrame(Scene& scene);

}  // namespace vorlis
