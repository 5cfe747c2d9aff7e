/*
 * Times the designer on the large vehicle: frames of its body and node windows, and how loading,
 * saving, selecting and dragging grow when the parts double. Workshop saves the vehicle and picks
 * that save, but nothing stands in the designer until LoadVehicle is called. The window benchmarks
 * then set the view and hand over to TimeFrames. The growth ones pass a timed action to Growth,
 * which builds a fresh Workshop for each vehicle it times.
 */
#include <functional>
#include <optional>

#include "benchmarks.h"
#include "designers/saving/save_load_build_controller.h"
#include "engine/render/camera.h"
#include "frames.h"
#include "large_vehicle.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

constexpr float widestView = 15;

/// The designer at 60 frames a second, with the large vehicle's save picked for loading.
class Workshop : public DesignerRig {
public:
    explicit Workshop(int thousands) : DesignerRig(DriverOptions{.framesPerSecond = 60}) {
        // The save is written after the rig has started, so the view is refreshed before the name
        // is picked from it.
        const std::string name = SaveLargeVehicle(thousands);
        Saves().UpdateView();
        Saves().SelectBuild(name);
    }

    SaveLoadBuildController& Saves() const { return Get<SaveLoadBuildController>(); }

    void LoadVehicle() {
        Expect(Saves().SubstituteFullBuild(), "the vehicle to load");
        RunFrames(2);
    }

    void LookFrom(float viewSize) const {
        Get<Camera>().orthographicSize = viewSize;
        Get<Camera>().GetTransform().SetXY({0, 0});
    }

    /// With the selection rectangle, which is drawn out over the vehicle in one move.
    void SelectAll() {
        // In the plan's units the hull of 2,000 parts is 22 * sqrt(2), about 31 wide, so it
        // reaches 15.6 to either side and the rectangle's 18 takes it in. A larger vehicle would
        // need a larger rectangle, or the check below throws.
        SelectArea({-18, -7}, {18, 7});
        Expect(Selection().GetSelectedDetailCount() == std::ssize(Parts()), "every part to be selected");
    }
};

/// Takes the median of `time` for each of the two vehicles, in turn. It is given the vehicle loaded, and all in view.
Reading Growth(Effort effort, const std::function<double(Workshop&)>& time) {
    const auto timeFor = [&](int thousands) {
        Workshop designer(thousands);
        designer.LoadVehicle();
        designer.LookFrom(widestView);
        // One frame is run and drawn before the clock can start, so that what loading leaves for
        // the next frame is not charged to the action.
        WholeFrame(designer);
        return time(designer);
    };
    std::vector<Reading> samples(effort.Times(5));
    // Braces evaluate from left to right, so 2,000 parts are timed before 1,000. Time in
    // proportion to the parts gives a ratio near 2, and time in proportion to their square one
    // near 4.
    for (Reading& sample : samples) sample = {timeFor(2), timeFor(1)};
    return MedianOf(samples);
}

Reading BodyWindowFrameFrom(Effort effort, float viewSize) {
    Workshop designer(1);
    designer.LoadVehicle();
    designer.LookFrom(viewSize);
    return TimeFrames(designer, effort);
}

Reading NodeWindowFrameFrom(Effort effort, std::optional<float> viewSize) {
    Workshop designer(1);
    designer.LoadVehicle();
    designer.Click("Designer_Nodes");
    // Without a size, the camera keeps the one it has once the node window is open.
    designer.LookFrom(viewSize.value_or(designer.Get<Camera>().orthographicSize));
    return TimeFrames(designer, effort);
}

}  // namespace

Reading BodyWindowFrame(Effort effort) {
    constexpr float wholeVehicleInView = 8.5f;
    return BodyWindowFrameFrom(effort, wholeVehicleInView);
}

Reading CloseBodyWindowFrame(Effort effort) {
    constexpr float nothingButHullInView = 2;
    return BodyWindowFrameFrom(effort, nothingButHullInView);
}

Reading NodeWindowFrame(Effort effort) {
    return NodeWindowFrameFrom(effort, std::nullopt);
}

Reading DistantNodeWindowFrame(Effort effort) {
    return NodeWindowFrameFrom(effort, widestView);
}

Reading LoadGrowth(Effort effort) {
    // In place of itself, so that clearing the windows is counted too.
    return Growth(effort, [](Workshop& designer) { return Milliseconds([&] { designer.LoadVehicle(); }); });
}

Reading SaveGrowth(Effort effort) {
    return Growth(effort, [](Workshop& designer) {
        // Reading the save back to compare the part counts stays outside the clock.
        const double time = Milliseconds([&] { designer.Saves().SaveBuild("Copy"); });
        Expect(Workshop::StoredBuild("Copy")->DetailsBody.size() == designer.Parts().size(), "the save to be whole");
        return time;
    });
}

Reading SelectAllGrowth(Effort effort) {
    return Growth(effort, [](Workshop& designer) { return Milliseconds([&] { designer.SelectAll(); }); });
}

Reading DragGrowth(Effort effort) {
    return Growth(effort, [](Workshop& designer) {
        // Selecting is done before the clock starts, so this measures the drag alone.
        designer.SelectAll();
        const Transform& part = *designer.Parts().front().transform;
        const double before = part.XY().y;
        const double time = Milliseconds([&] {
            designer.Drag(designer.OnScreen({0, 0}), designer.OnScreen({0, 4}), 1);
        });
        Expect(part.XY().y > before + 3, "the parts to have been dragged");
        return time;
    });
}

}  // namespace vorlis
