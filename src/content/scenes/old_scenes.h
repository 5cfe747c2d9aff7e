#pragma once

namespace vorlis {

class Scene;

/// The earlier world: the map chosen in the menu, to look at.
void BuildFreeWorldOldScene(Scene& scene);

/// The earlier vehicle editor, with a sample build in it.
void BuildEditorOldScene(Scene& scene);

}  // namespace vorlis
