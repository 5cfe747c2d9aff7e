// Ripples of hot air streaming left within the picture's shape, as strong as _Value says.
#include "include/noise.glsl"

#pragma float _Value 0

#ifdef VERTEX
void Prepare() { color *= Saturate(_Value) * 0.3; }
#else
vec4 Shade() {
    float ripple = Wave(shape.y * 3.5 + Wave(shape.x * 2.7 + time * 6.0) * 0.45 + Wave(shape.x * 1.3 + time * 4.1) * 0.4);
    float middle = Saturate(1.0 - abs(shape.y * 2.0 - 1.0));
    return vec4(color.rgb * (0.3 + 0.7 * ripple), color.a) * texture(unit0, uv).a * middle;
}
#endif
