#pragma once

namespace vorlis {

class Scene;

/// The vehicle designer: the body, control-panel and node windows, with saving and loading.
void BuildDesignerScene(Scene& scene);

}  // namespace vorlis
