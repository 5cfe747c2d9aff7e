/*
 * Turns a spline's points into samples with normals, one list for each stretch between neighbours,
 * plus one from last to first if it is closed. `Outline` joins those same lists into a single
 * line, so a collider made from it follows the places that are drawn.
 */
#include "engine/render/spline.h"

#include <array>

#include "engine/math/scalar.h"

namespace vorlis {
namespace {

constexpr double unitsPerStep = 8;
constexpr int fewestSteps = 12;
constexpr int mostSteps = 128;

std::vector<SplineSample> SampleStretch(const SplinePoint& from, const SplinePoint& to) {
    const Point2 chord = to.position - from.position;
    // The handles and the end are taken relative to `from`, whose own term in the Bézier formula
    // is then zero and left out.
    const std::array<Point2, 3> handles{from.rightTangent, chord + to.leftTangent, chord};
    const bool isStraight = from.rightTangent == Point2(0) && to.leftTangent == Point2(0);
    // A chord of 200 gives 25 steps, one of 40 is raised to 12 and one of 1600 is held at 128.
    const int steps = isStraight ? 1 : Clamp(ToInt(glm::length(chord) / unitsPerStep), fewestSteps, mostSteps);

    std::vector<SplineSample> samples;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double u = 1 - t;
        const Point2 offset = 3 * u * u * t * handles[0] + 3 * u * t * t * handles[1] + t * t * t * handles[2];
        Point2 along =
            Normalized(u * u * handles[0] + 2 * u * t * (handles[1] - handles[0]) + t * t * (handles[2] - handles[1]));
        // The derivative is zero at an end whose tangent is zero, so the chord gives the direction
        // there.
        if (along == Point2(0)) along = Normalized(chord);
        // The end is copied rather than computed, so that rounding cannot part it from the start
        // of the next stretch.
        samples.push_back({step == steps ? to.position : from.position + offset, Vector2(-along.y, along.x)});
    }
    return samples;
}

}  // namespace

std::vector<std::vector<SplineSample>> Spline::Sample() const {
    std::vector<std::vector<SplineSample>> stretches;
    for (std::size_t i = 1; i < points.size(); ++i) stretches.push_back(SampleStretch(points[i - 1], points[i]));
    if (!openEnded && points.size() > 2) stretches.push_back(SampleStretch(points.back(), points.front()));
    return stretches;
}

std::vector<Point2> Spline::Outline() const {
    std::vector<Point2> outline;
    for (const std::vector<SplineSample>& stretch : Sample()) {
        for (const SplineSample& sample : stretch) {
            // Neighbouring stretches both contain the point where they meet.
            if (outline.empty() || outline.back() != sample.position) outline.push_back(sample.position);
        }
    }
    if (!openEnded && outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    return outline;
}

}  // namespace vorlis
