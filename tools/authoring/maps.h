/*
 * Recipes for the three maps that ship with the game.
 */
#pragma once

#include "shipped_save.h"

namespace vorlis {

ShippedSave Airfield();
ShippedSave Hills();
ShippedSave Coast();

}  // namespace vorlis
