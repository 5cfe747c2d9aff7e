#pragma once

namespace vorlis {

class Scene;

/// The camera size at which a vehicle is first seen.
inline constexpr float worldStartZoom = 7;

/// The scene in which a vehicle is driven or flown: a row of buttons along the top, and the rest left to the vehicle.
void BuildWorldScene(Scene& scene);

}  // namespace vorlis
