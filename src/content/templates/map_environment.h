#pragma once

namespace vorlis {

class Object;
class SpawnMapController;

/// A sprite of one unit behind everything else, with a material of its own for the sky shader, set to a clear day.
void SkyTemplate(Object& object);

/// A white global light.
void GlobalLightTemplate(Object& object);

/// A looping source of the ambient group, with the controller that fades it with height.
void AmbientAudioSourceTemplate(Object& object);

/// Adds a map loader that has the three templates above.
SpawnMapController& AddSpawnMapController(Object& object);

}  // namespace vorlis
