#pragma once

namespace vorlis {

class ActiveWindowUiElementController;
class Scene;
class Ui;

/// The panel of buttons that a quick tap opens beside an object of the world.
ActiveWindowUiElementController& AddContextWindow(const Ui& screen);

/// The camera size at which a vehicle is first seen.
inline constexpr float worldStartZoom = 7;

/// The scene in which a vehicle is driven or flown: a row of buttons along the top, and the rest left to the vehicle.
void BuildWorldScene(Scene& scene);

}  // namespace vorlis
