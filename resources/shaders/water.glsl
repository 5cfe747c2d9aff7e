// Water from a picture that repeats sideways: it drifts, swells and sways, and neighbouring tiles still join.
#include "include/noise.glsl"

#pragma color _Color 1 1 1 1
#pragma picture _Water
#pragma scrolls

#ifdef VERTEX
void Prepare() {
    // A tile is given its colour twice over, on its renderer and here; it must count once.
    color = min(cornerColor, Premultiply(_Color)) * light;
    uv.x += fract(time * 0.01);
    uv.y -= Wave(time * 0.2) * 0.002;
}
#else
vec4 Shade() {
    float sway = Wave(shape.y * 14.0 + time * 0.25) * 0.004;
    return texture(unit0, vec2(uv.x + sway, uv.y)) * color;
}
#endif
