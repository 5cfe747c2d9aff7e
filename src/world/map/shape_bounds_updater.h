#pragma once

namespace vorlis {

class Object;

/// Keeps the bounds of an object's spline shape renderer around its spline, so that ground in view is never culled.
class ShapeBoundsUpdater {
public:
    explicit ShapeBoundsUpdater(const Object& ownerObj) : ownerObj(ownerObj) {}

    void UpdateBounds() const;

private:
    const Object& ownerObj;
};

}  // namespace vorlis
