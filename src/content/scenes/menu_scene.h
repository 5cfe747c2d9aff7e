#pragma once

namespace vorlis {

class Scene;

/// The first scene: the main buttons, the choice of a vehicle and a map, and the settings.
void BuildMenuScene(Scene& scene);

}  // namespace vorlis
