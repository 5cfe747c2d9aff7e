#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/theme/ui.h"

namespace vorlis {

class Bench;

/// One page of a diagnostic scene.
struct BenchPlan {
    std::string name;        ///< its title has the key "Bench_NAME", and its note "Bench_NAME_About"
    std::string behaviours;  ///< the classes on trial
    void (*build)(Bench&);
};

/// What a page is built on: a stage in the world, and a card of controls beside it. Controls carry the names of the
/// fields and operations they work, which are the same in every language. All of it ends when another page is chosen.
class Bench {
public:
    /// What the view shows, at least, around the stage's origin.
    static constexpr Vector2 stageSize{10, 6.5f};

    Object& stage;
    Ui card;
    Ref<Transform> focus;  ///< what the camera follows; the stage at first

    Bench(Object& stage, const Ui& card) : stage(stage), card(card), focus(stage.GetTransform()) {}

    Scene& GetScene() const { return stage.GetScene(); }

    /// A behaviour that needs no place in the world.
    template <class T>
    T& Add() const {
        return stage.Add<T>();
    }

    Slider& AddNumber(const std::string& name, float start, float min, float max,
                      std::function<void(float)> changed = {}) const;
    void AddField(const std::string& name, float& field, float min, float max) const;
    void AddField(const std::string& name, int& field, int min, int max) const;
    void AddField(const std::string& name, bool& field) const;
    void AddSwitch(const std::string& name, bool start, std::function<void(bool)> changed) const;
    InputField& AddText(const std::string& name, const std::string& start,
                        std::function<void(const std::string&)> changed) const;
    Button& AddButton(const std::string& name, Ui::Action action = {}) const;
    /// A read-out that is brought up to date every frame.
    void Watch(const std::string& name, std::function<std::string()> read) const;
    void Watch(const std::string& name, const float& field) const;
    void EachFrame(std::function<void()> action) const;

private:
    /// A row with a name on the left; this is the label on its right.
    Text& AddValueRow(const Ui& parent, const std::string& name) const;
};

}  // namespace vorlis
