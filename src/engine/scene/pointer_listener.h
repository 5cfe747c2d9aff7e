#pragma once

namespace vorlis {

/// For a component that wants presses on its object's colliders. A press that no widget takes goes to the front-most
/// collider whose object has such a listener, and whoever got the press gets the release.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerPress() {}
    virtual void OnPointerRelease() {}
};

}  // namespace vorlis
