#pragma once

#include "authoring/shipped_save.h"

namespace vorlis {

class BuildPlan;

ShippedSave Trainer();
ShippedSave Jet();
ShippedSave Helicopter();
ShippedSave Buggy();

/// A vehicle that `design` puts together. Its icon shows it parked on the airfield.
ShippedSave Vehicle(std::string name, std::string description, void (*design)(BuildPlan&));

}  // namespace vorlis
