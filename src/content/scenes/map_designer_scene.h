#pragma once

namespace vorlis {

class Scene;

/// The scene in which maps are made.
void BuildMapDesignerScene(Scene& scene);

}  // namespace vorlis
