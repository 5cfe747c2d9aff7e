// The sky, on a picture that fills the view: a gradient that darkens with height, and stars wherever it is dark.
#include "include/noise.glsl"

#pragma color _ColorUp 0.25 0.52 0.84 1
#pragma color _FoneColoe 0.53 0.75 0.93 1
#pragma color _ColorDown 0.8 0.91 0.97 1
#pragma float _Influence_Color_Up 0.2
#pragma float _Influence_Color_Down 0.2
#pragma float _Hieght 0
#pragma float _Stars 1
#pragma opaque

flat VARYING vec3 upper;
flat VARYING vec3 middle;
flat VARYING vec3 lower;
flat VARYING float stars;
// How much the upper and the lower colour count here, before clamping.
VARYING vec2 weights;
VARYING vec2 starPlace;

#ifdef VERTEX
// At the usual influence of 0.2 a colour reaches a little past the middle of the view.
float Weight(float fromEdge, float influence) { return 1.0 - fromEdge / max(influence * 3.0, 1e-3); }

void Prepare() {
    const vec3 space = vec3(0.01, 0.015, 0.05);
    const float starRows = 45.0;
    float height = Saturate(_Hieght);
    upper = mix(_ColorUp.rgb, space, Saturate(height * 1.8));
    middle = mix(_FoneColoe.rgb, space, Saturate(height * 1.3));
    lower = mix(_ColorDown.rgb, space, height * 0.85);
    weights = vec2(Weight(1.0 - shape.y, _Influence_Color_Up), Weight(shape.y, _Influence_Color_Down));
    stars = Saturate(_Stars);
    starPlace = cornerPosition / frameSize.y * starRows;
}
#else
vec4 Shade() {
    vec2 shares = max(weights, 0.0);
    shares /= max(shares.x + shares.y, 1.0);
    vec3 sky = middle + (upper - middle) * shares.x + (lower - middle) * shares.y;

    vec2 cell = floor(starPlace);
    vec3 chance = Scatter(cell);
    vec2 fromStar = starPlace - cell - 0.15 - 0.7 * chance.xy;
    float star = Saturate(1.0 - dot(fromStar, fromStar) * 130.0) * Saturate(chance.z * 5.0 - 4.0);
    return vec4(sky + star * stars * Saturate(1.4 - 4.0 * sky.g - 2.0 * sky.r), 1.0);
}
#endif
