#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace vorlis {

class SceneLoad;
class Text;

/// The places of the game's main scenes in the scene list.
struct SceneIds {
    static constexpr int menu = 0;
    static constexpr int designer = 1;
    static constexpr int mapDesigner = 2;
    static constexpr int world = 3;
};

/// Changes scene behind a loading overlay. The overlay is its object's first child, hidden until then, and the first
/// label in the overlay shows the percentage.
class LoadScene : public Behaviour {
public:
    /// A scene that does not exist is reported, and so is the lack of a loader in the present scene.
    static void Load(int idScene);
    static void Load(std::string_view sceneName);

    static bool SceneExists(int sceneIndex);
    static std::vector<std::string> GetAllSceneNames();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Begin(int idScene);
    void ShowProgress() const;

    Text* txtProgress = nullptr;
    Ref<SceneLoad> loadingSceneOperation;
};

}  // namespace vorlis
