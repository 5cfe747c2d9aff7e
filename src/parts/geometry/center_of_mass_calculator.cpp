/*
 * Sums the masses of the collected items and averages their positions, weighted by mass.
 */
#include "parts/geometry/center_of_mass_calculator.h"

#include "core/console/console_log.h"

namespace vorlis {

float CenterOfMassCalculator::CalculateBuildMass() const {
    // Summed in double so that small parts are not rounded away beside a large total.
    double total = 0;
    for (const ItemForCalculateMass& item : itemForCalculateMasses) total += item.mass;
    return static_cast<float>(total);
}

Vector2 CenterOfMassCalculator::CalculateCenterOfMass() const {
    Point2 weighted{0};
    // Masses of 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3.
    for (const ItemForCalculateMass& item : itemForCalculateMasses)
        weighted += Point2(item.position) * double{item.mass};
    // Also catches an empty list, which would divide by zero.
    if (const double total = CalculateBuildMass(); total > 0) return Vector2(weighted / total);
    ConsoleLog::WriteLogWarning("Total mass is zero. Returning zero vector as center of mass.");
    return Vector2(0);
}

}  // namespace vorlis
