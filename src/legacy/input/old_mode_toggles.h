#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace vorlis {

class Toggle;

/// The mode in which a press on a polygon part shows its points, and the selection cannot be dragged.
class OldPolygonPointMoveToggle : public Behaviour {
public:
    Toggle* toggle = nullptr;

    static bool Status();
    void UpdateStatus() const;

private:
    void OnFirstFrame() override;
};

/// The mode in which an area selects the parts that it touches.
class OldSelectAreaToggle : public Behaviour {
public:
    static constexpr const char* areaTag = "SelectArea";

    Toggle* toggle = nullptr;
    ObjectTemplate selectAreaprefb;  ///< with a trigger collider tagged `areaTag`

    static bool SelectAreaToggle();
    /// Also shows or hides the area, and brings it to the camera.
    void UpdateStatus() const;

private:
    void OnFirstFrame() override;

    Ref<Object> obj;
};

/// While it is on, presses neither add to the selection nor empty it.
class OldSelectLockToggle : public Behaviour {
public:
    Toggle* toggle = nullptr;

    bool Status() const { return status; }
    void UpdateStatus();

private:
    void OnFirstFrame() override;

    bool status = false;
};

/// The mode in which whatever is dragged keeps to a grid. It is remembered from run to run.
class OldSnapToGridToggle : public Behaviour {
public:
    static constexpr double gridSize = 0.1;

    Toggle* toggle = nullptr;

    static bool SnapToGridBool();
    /// The nearest point of the grid while the mode is on, otherwise the point itself.
    static Point2 Snapped(Point2 point);
    void UpdateSnapToGridBool() const;

private:
    void OnFirstFrame() override;
};

}  // namespace vorlis
