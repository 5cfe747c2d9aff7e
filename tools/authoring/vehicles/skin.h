#pragma once

#include <vector>

#include "authoring/library/build_plan.h"

namespace vorlis {

/// Dresses a vehicle in its colours, with parts that the X-ray sees through.
class Skin {
public:
    Skin(BuildPlan& plan, Color main, Color trim) : plan(plan), main(main), trim(trim) {}

    /// A plate in the main colour, with panel lines. The outline is in the vehicle's space.
    PlannedPart& Hull(std::vector<Point2> outline);
    /// Runs a level band of the trim colour along a hull plate, between two heights of the vehicle.
    void Band(PlannedPart& hull, float low, float high) const;
    /// A part that has a main and a trim colour.
    PlannedPart& Fairing(std::string_view part, Vector2 at);
    /// A fairing whose windows show the pilot.
    PlannedPart& Glazed(std::string_view part, Vector2 at);

private:
    BuildPlan& plan;
    Color main;
    Color trim;
};

}  // namespace vorlis
