// Cheap stand-ins for sines and random numbers, since the processor may be doing the drawing.

// Rises from 0 to 1 and falls back once in every unit.
float Wave(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

// Three numbers from 0 to 1 for a cell of a grid.
vec3 Scatter(vec2 cell) {
    vec3 mixed = fract(cell.xyx * vec3(0.1371, 0.2713, 0.1931) + 0.37);
    mixed += dot(mixed, mixed.yzx + 21.7);
    return fract(mixed * (mixed.yzx + mixed.zxy));
}
