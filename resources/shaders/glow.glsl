// A picture that shines by itself, with a halo. At an emission of 0.2 it is an unlit lamp, from about 4 fully alight.
#pragma color _EmissionColor 0 0 0 0
#pragma float _EMISSION 0
#pragma picture _Texture2D
#pragma margin 0.6

// The emission's hue at full brightness, and how far it is alight.
flat VARYING vec4 shine;

#ifdef VERTEX
void Prepare() {
    vec3 emission = max(_EmissionColor.rgb, 0.0) * _EMISSION;
    float peak = max(emission.r, max(emission.g, emission.b));
    shine = vec4(emission / max(peak, 1e-4), 1.0 - exp(-0.6 * peak));
    color.rgb *= mix(1.0, 0.4, _EMISSION);
}
#else
vec4 Shade() {
    const float haloReach = 2.2;
    vec2 fromCentre = abs(shape.xy * 2.0 - 1.0);
    vec4 picture = texture(unit0, uv) * step(max(fromCentre.x, fromCentre.y), 1.0);
    float falloff = Saturate(1.0 - length(fromCentre) / haloReach);
    float blaze = shine.a * shine.a;

    vec3 alight = min(picture.rgb * 1.3, picture.a) * mix(shine.rgb, vec3(1.0), blaze * falloff * falloff * 0.6);
    vec4 body = mix(picture * color, vec4(alight, picture.a), shine.a);
    return body + vec4(shine.rgb, 0.6) * (blaze * falloff * falloff * (1.0 - body.a));
}
#endif
