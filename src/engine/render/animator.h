#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

/// Poses something for a moment of a clip, given from 0 at its start to 1 at its end.
using AnimationTrack = std::function<void(float progress)>;

/// Turns a transform about one of its axes, from the rotation it has now, by the degrees that the curve gives.
AnimationTrack TurnTrack(Transform& transform, Curve degrees, Vector3 axis = {0, 0, 1});

/// Plays a clip of tracks. Without a `flag` the clip loops; with one it runs towards its end while that flag is set
/// and back towards its start while it is not.
class Animator : public Behaviour {
public:
    std::vector<AnimationTrack> tracks;
    float length = 1;  ///< seconds at speed 1
    float speed = 1;
    std::string flag;
    float progress = 0;  ///< from 0 to 1

    /// The clip of a flag has reached its end, for the first time since the flag was set.
    Signal<> finished;

    /// Flags that the clip does not go by are ignored.
    void SetBool(std::string_view name, bool value);

private:
    void OnFrame() override;

    bool flagSet = false;
    bool endAnnounced = false;
    float posedProgress = -1;
};

}  // namespace vorlis
