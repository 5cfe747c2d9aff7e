#pragma once

#include <optional>
#include <vector>

#include "content/diagnostics/bench.h"

namespace vorlis {

class Camera;
class LogView;

/// Sets up one bench at a time, so that its behaviours start afresh and have the log to themselves.
class BenchHost : public Behaviour {
public:
    Object* cardHolder = nullptr;
    /// The part of the screen that is left for the stage. It gives way to the log when the stage is empty.
    RectTransform* view = nullptr;
    LogView* log = nullptr;

    void Show(BenchPlan newPlan);
    void Restart();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void ClearAway();
    void Build();

    Injected<Camera> camera{*this};
    BenchPlan plan{};
    std::optional<Bench> bench;
    /// The scene's own objects. Any other at its top belongs to the bench, such as a piece that has broken off.
    std::vector<Ref<Object>> fixtures;
};

}  // namespace vorlis
