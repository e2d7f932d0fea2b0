#pragma once

#include <vector>

// A point of the stage's model space: y up, x to the right, z towards the viewer. The floor of a
// scene is at y = -0.9; scenes span roughly x -1.45..1.45, y -0.95..1.25, z -1.5..1.3.
struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A point of a flat profile that an extrusion sweeps along z.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;
};

// A straight line from a to b.
struct Segment
{
    Vec3 a;
    Vec3 b;
};

// An ordered list of lines. Builders only append; the order decides how the particles sample it.
using WireModel = std::vector<Segment>;
