// A flickering flame from a picture whose right edge is at the nozzle.
#include "include/noise.glsl"

#pragma scrolls

#ifdef VERTEX
// Draws the picture in towards the nozzle: at a strength of 1 it has about its full length.
void PrepareFlame(float strength, float flicker) {
    float unrest = Wave(time * 11.0) * 0.6 + Wave(time * 17.3) * 0.4;
    float reach = max(Saturate(strength) * (1.0 - flicker * unrest), 1e-3);
    uv.x = 1.0 - (1.0 - shape.x) / reach;
    color = cornerColor * Saturate(strength * 4.0);
}
#else
vec4 Shade() {
    float sway = (Wave(uv.x * 2.5 + time * 9.0) - 0.5) * (1.0 - uv.x) * 0.07;
    vec4 flame = texture(unit0, vec2(uv.x, uv.y + sway)) * color * step(0.01, uv.x);
    // Part of it is light, which adds to what is behind.
    return vec4(flame.rgb, flame.a * 0.85);
}
#endif
