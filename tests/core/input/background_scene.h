/*
 * Gives input tests a ready scene whose parts are updated in a fixed order. AddTo builds the
 * camera, plane and button, then runs the driver; in a frame, OnFrame refreshes the interface
 * touch state, then the plane, then calls eachFrame. A hook set there therefore sees both states
 * already up to date.
 */
#pragma once

#include <functional>

#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "core/scenes/scene_installer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/driver.h"

namespace vorlis {

/// A camera over a background plane, with one button on the screen, driven in the order of a real scene.
class BackgroundScene : public Behaviour {
public:
    Camera* camera = nullptr;
    FonePlaneButton* plane = nullptr;
    // The platform is read when this object is built, so the Driver's options must be settled
    // first.
    TouchOnUI touchOnUI{SceneInstaller::GetCurrentPlatform()};
    std::function<void()> eachFrame = [] {};

    static BackgroundScene& AddTo(Driver& driver) {
        Scene& scene = driver.GetScene();
        auto& added = scene.AddObject("Update").Add<BackgroundScene>();
        added.camera = &scene.AddObject("Camera").Add<Camera>();
        scene.AddObject("Plane", [&](Object& object) {
            object.Add<BoxCollider>(Vector2(1000, 1000)).isTrigger = true;
            added.plane = &object.Add<FonePlaneButton>();
        });
        scene.AddObject("Canvas", [](Object& canvas) {
            canvas.Add<Canvas>(sorting_layers::screen);
            Object& button = canvas.AddChild("Button");
            RectOf(button).SetSize({40, 40});
            button.Add<Button>();
            button.GetTransform().SetLocalXY({-300, 200});
        });
        // This runs while eachFrame is still empty, so a caller can build its controller
        // afterwards and then set the hook.
        driver.RunFrames();
        return added;
    }

private:
    void OnFrame() override {
        touchOnUI.UpdateStatus();
        plane->UpdateStatus();
        eachFrame();
    }
};

}  // namespace vorlis
