#pragma once

#include "content/scenes/scene_basics.h"
#include "content/theme/ui.h"

namespace vorlis {

class DesignerSceneStart;
class DesignerSceneStep;

/// What the two designers have round their windows: the basics of a scene, the background plane and the top bar.
struct DesignerFrame {
    SceneBasics basics;
    FonePlaneButton& background;
    Ui windowTools;  ///< a row after the tabs, where each window puts its Undo and Redo
    Ui tabs;         ///< a row after the Menu and Console buttons
    Ui fileTools;    ///< a row at the right of the top bar
    Ui dialogs;      ///< a screen in front of every window

    /// Hands the scene's initializer and its update driver what both designers give them.
    void Serve(DesignerSceneStart& initializer, DesignerSceneStep& update) const;
};

DesignerFrame AddDesignerFrame(Scene& scene);

}  // namespace vorlis
