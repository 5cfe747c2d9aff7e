// What every part can show: that it is selected, see-through or damaged.
#include "include/noise.glsl"

#pragma float _Select 0
#pragma float _Transparency 0
#pragma float _Health 1
#pragma vector _GunHoleOffset 0 0 0 0

// Selection, opacity and damage.
flat VARYING vec3 state;
VARYING vec2 damagePlace;

#ifdef VERTEX
void PrepareState() {
    const float seeThroughOpacity = 0.25;
    float damage = kind == pictureKind ? 1.0 - Saturate(_Health) : 0.0;
    state = vec3(Saturate(_Select), mix(1.0, seeThroughOpacity, Saturate(_Transparency)), damage);
    damagePlace = shape.zw + _GunHoleOffset.xy;
}
#else
vec4 Damage(vec4 paint, float damage) {
    const vec3 soot = vec3(0.09, 0.08, 0.075);
    const float holesPerUnit = 3.0;

    vec2 at = damagePlace;
    float blotch = Wave(at.x * 0.9 + Wave(at.y * 1.3) * 0.4) + Wave(at.y * 1.1 + at.x * 0.37);
    float scorch = Saturate(damage * (0.35 + 0.35 * blotch));

    vec2 cell = floor(at * holesPerUnit);
    vec3 chance = Scatter(cell);
    float fromHole = length(at * holesPerUnit - cell - 0.25 - 0.5 * chance.xy);
    float holed = step(chance.z + 0.1, damage * 0.7);
    scorch = max(scorch, holed * Saturate(1.6 - fromHole * 6.5));
    float hole = holed * Saturate(3.0 - fromHole * 30.0);

    return vec4(mix(paint.rgb, soot * paint.a, scorch * 0.85), paint.a) * (1.0 - hole);
}

// Lights the paint and shows the part's state on it.
vec4 ShadeState(vec4 paint) {
    const vec3 selection = vec3(0.56, 0.72, 1.0);
    paint = Damage(paint, state.z) * color;
    // A part stays recognisable when selected, as it is then that it gets painted.
    paint.rgb = mix(paint.rgb, selection * paint.a, state.x * (kind == lineKind ? 1.0 : 0.35));
    return paint * state.y;
}
#endif
