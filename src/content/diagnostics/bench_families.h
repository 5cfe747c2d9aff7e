#pragma once

#include <vector>

#include "content/diagnostics/bench.h"

namespace vorlis {

// The pages of each diagnostic scene.

std::vector<BenchPlan> VehicleBenches();
std::vector<BenchPlan> ServiceBenches();
std::vector<BenchPlan> InterfaceBenches();
std::vector<BenchPlan> PhysicsBenches();
std::vector<BenchPlan> ShapeBenches();

}  // namespace vorlis
