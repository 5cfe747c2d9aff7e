#pragma once

namespace vorlis {

class ConsoleLog;
class Scene;

/// Adds the scene's console with its window, closed, over the upper part of the screen.
ConsoleLog& AddConsoleWindow(Scene& scene);

}  // namespace vorlis
