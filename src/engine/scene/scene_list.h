#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace vorlis {

class Scene;

/// One entry of the scene list.
struct SceneInfo {
    std::string name;
    std::function<void(Scene&)> build;
};

/// A scene change under way. It takes at least one whole frame, so that a loading overlay gets drawn.
class SceneLoad : public Referable {
public:
    /// What a load reports once it only waits to be let in.
    static constexpr float readyProgress = 0.9f;

    /// While this is off the present scene stays.
    bool allowActivation = true;

    /// From 0 to `readyProgress`.
    float Progress() const { return progress; }

private:
    friend class SceneList;

    int index = 0;
    float progress = 0;
};

/// The scenes the game has, and the one that is running.
class SceneList {
public:
    explicit SceneList(std::vector<SceneInfo> scenes);
    ~SceneList();

    std::span<const SceneInfo> All() const { return scenes; }
    bool Exists(int index) const { return index >= 0 && index < std::ssize(scenes); }
    std::optional<int> IndexOf(std::string_view name) const;

    /// Empty until the first load.
    Scene& Current() const { return *current; }

    /// Begins a change to a scene that exists, in place of any other that is under way.
    SceneLoad& Load(int index);

private:
    friend class Engine;

    /// Moves a load on; called between frames.
    void Advance();
    void Activate(int index);

    std::vector<SceneInfo> scenes;
    std::unique_ptr<Scene> current;
    std::unique_ptr<SceneLoad> load;
};

SceneList& GetScenes();

}  // namespace vorlis
