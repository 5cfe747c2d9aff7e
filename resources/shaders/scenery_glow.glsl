// A map's picture that shines by itself: the stronger its emission, the less the night darkens it. Unlike a lamp it
// gets no halo, since it may be large and of any shape.
#pragma color _EmissionColor 50 50 50 50
#pragma float _EMISSION 1
#pragma picture _Texture2D

#ifdef VERTEX
void Prepare() {
    vec3 emission = max(_EmissionColor.rgb, 0.0) * _EMISSION;
    float alight = 1.0 - exp(-0.6 * max(emission.r, max(emission.g, emission.b)));
    // Giving up some opacity adds the picture's light to what is behind it.
    color = mix(color, cornerColor * vec4(1.0, 1.0, 1.0, 0.75), alight);
}
#else
vec4 Shade() { return texture(unit0, uv) * color; }
#endif
