#pragma once

namespace vorlis {

class Object;

// Object templates, each for an object of its own: `part.AddChild("Fire", FireEffect)`. Particles wait to be played and
// flames for their value; a light is at full strength, for whoever drives it to remember and turn down.

/// Flames that trail smoke: a `ParticleSystem` and a `Light2D`.
void FireEffect(Object& object);

/// Puffs from a starting engine, blown to the left: a `ParticleSystem`.
void SmokeEffect(Object& object);

/// What a rotor kicks up along the ground: a `ParticleSystem`.
void DustEffect(Object& object);

/// What a vehicle throws up from the water: a `ParticleSystem`.
void WaterSprayEffect(Object& object);

/// The flicker at an exhaust pipe, trailing left: a `SpriteRenderer` that goes by "_Work".
void ExhaustFlameEffect(Object& object);

/// An afterburner's flame, trailing left: a `SpriteRenderer` that goes by "_FlameCuttingEnd", and a `Light2D`.
void JetFlameEffect(Object& object);

/// Hot air behind a nozzle, trailing left: a `SpriteRenderer` that goes by "_Value".
void HeatHazeEffect(Object& object);

}  // namespace vorlis
