// An afterburner's flame, as long as _FlameCuttingEnd says.
#include "include/flame.glsl"

#pragma float _FlameCuttingEnd 0

#ifdef VERTEX
void Prepare() { PrepareFlame(_FlameCuttingEnd, 0.08); }
#endif
