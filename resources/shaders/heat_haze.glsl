// Ripples of hot air streaming left within the picture's shape, as strong as _Value says.
#include "include/noise.glsl"

#pragma float _Value 0

#ifdef VERTEX
void Prepare() { color *= Saturate(_Value) * 0.45; }
#else
vec4 Shade() {
    float ripple = Wave(shape.x * 5.0 + time * 7.0 + Wave(shape.y * 2.5 + time * 3.0) * 0.6);
    float middle = Saturate(1.0 - abs(shape.y * 2.0 - 1.0));
    return vec4(color.rgb * ripple, color.a) * texture(unit0, uv).a * middle;
}
#endif
