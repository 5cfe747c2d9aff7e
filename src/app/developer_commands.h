#pragma once

namespace vorlis {

class Scene;

/// Gives a freshly built scene's console, if it has one, the commands that act on the scene list and on whatever
/// controllers that scene has. Each takes the place in the help list that the console's table gives its name.
void AddDeveloperCommands(Scene& scene);

}  // namespace vorlis
