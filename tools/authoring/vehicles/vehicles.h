#pragma once

#include "authoring/shipped_save.h"

namespace vorlis {

class BuildPlan;

ShippedSave Trainer();
ShippedSave Jet();
ShippedSave Helicopter();
ShippedSave Buggy();

/// A vehicle that `design` puts together. Its icon shows it parked on the airfield, with room for a rotor that
/// reaches `overhang` metres past its nose.
ShippedSave Vehicle(std::string name, std::string description, void (*design)(BuildPlan&), float overhang = 0);

}  // namespace vorlis
