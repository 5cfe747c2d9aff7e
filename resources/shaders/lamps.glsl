// A part with a row of three lamps, each green for a value above its middle and amber for one below.
#include "include/part_state.glsl"

#pragma float _ValueLamp1 0
#pragma float _ValueLamp2 0
#pragma float _ValueLamp3 0.5
// The middle lamp's place, the spacing and the radius, in local units.
#pragma vector _LampRow 0 -0.09 0.14 0.035

flat VARYING vec3 swings;
flat VARYING vec4 row;

#ifdef VERTEX
void Prepare() {
    PrepareState();
    swings = clamp(vec3(_ValueLamp1, _ValueLamp2, _ValueLamp3 * 2.0 - 1.0), -1.0, 1.0);
    row = _LampRow;
}
#else
vec4 Shade() {
    vec2 at = shape.zw - row.xy;
    float lamp = clamp(round(at.x / row.z), -1.0, 1.0);
    float swing = lamp < 0.0 ? swings.x : lamp > 0.0 ? swings.z : swings.y;
    float glow = sqrt(abs(swing)) * (1.0 - smoothstep(0.7, 1.2, length(at - vec2(lamp * row.z, 0.0)) / row.w));
    vec4 lampColor = swing > 0.0 ? vec4(0.35, 1.0, 0.55, 1.0) : vec4(1.0, 0.69, 0.13, 1.0);
    return mix(ShadeState(texture(unit0, uv)), lampColor * state.y, glow);
}
#endif
