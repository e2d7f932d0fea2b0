#pragma once

#include "stage/WireModel.h"

#include <vector>

// Flat primitives work in a plane through a centre c with in-plane coordinates (u, v):
// facing the viewer (c.x + u, c.y + v, c.z), floor-like (c.x + u, c.y, c.z + v), or
// side-on (c.x, c.y + v, c.z + u).
enum class Plane
{
    facing = 0,
    floor = 1,
    side = 2
};

// The builders' full turn: a ring is an open chain from 0 to this angle whose last point lands
// within about 2e-5 of its first, with no closing segment.
inline constexpr float kFullTurn = 6.2832f;

// Every builder appends its lines to the end of model, in a fixed order. Sizes are full sizes.

// One segment a -> b.
void addLine(WireModel& model, Vec3 a, Vec3 b);
// The 12 edges of an axis-aligned box: four along x, four along y, four along z.
void addBox(WireModel& model, Vec3 centre, Vec3 size);
// An elliptical arc of n segments (n = 0: max(6, trunc(6 |a1 - a0|))) from angle a0 to a1, radii
// r along u and r2 along v (r2 < 0: r). A ring runs from 0 to kFullTurn.
void addArc(WireModel& model, Plane plane, int n, Vec3 centre, float r, float a0, float a1, float r2 = -1.0f);
// A closed rectangle outline, 4 segments.
void addRect(WireModel& model, Plane plane, Vec3 centre, float w, float h);
// A closed outline with quarter-circle corners of radius r, 20 segments.
void addRoundedRect(WireModel& model, Plane plane, Vec3 centre, float w, float h, float r);
// nu + 1 lines across u, then nv + 1 lines across v.
void addGrid(WireModel& model, Plane plane, int nu, int nv, Vec3 centre, float w, float h);
// Joins consecutive points; closed (with more than two points) also joins the last to the first.
void addPolyline(WireModel& model, const std::vector<Vec3>& points, bool closed);
// The profile at z = +halfDepth, then at -halfDepth (each closed when longer than two points),
// then one segment per profile point joining its two copies.
void addExtrusion(WireModel& model, const std::vector<Vec2>& profile, float halfDepth);

// A loudspeaker cabinet: box, woofer with dust cap and tweeter on the front face.
void addSpeakerBox(WireModel& model, Vec3 centre, float w, float h, float d);
// A stick person of height about s with its feet at feet; 28 segments.
void addFigure(WireModel& model, Vec3 feet, float s);
// count figures of scale s on the floor at depth z, spread from x = -1.1 to 1.1.
void addCrowd(WireModel& model, int count, float z, float s);
// A window pane with its cross bars, facing the viewer.
void addWindow(WireModel& model, Vec3 centre, float w, float h);
// A building: box and cols x rows window panes on its front face.
void addFacade(WireModel& model, int cols, int rows, Vec3 centre, float w, float h, float d);
// Three concentric floor-like rings at (x, y, 0): a lamp or ceiling speaker.
void addDisc(WireModel& model, float x, float y, float r);
// A screen on a stand.
void addScreen(WireModel& model, Vec3 centre, float w, float h);
// A smartphone, upright (Plane::facing) or lying flat (any other plane).
void addPhone(WireModel& model, Plane plane, Vec3 centre, float s);
// A car seen from the side, 88 segments.
void addCar(WireModel& model, Vec3 centre, float s);
// A trunk and a crown of two rings.
void addTree(WireModel& model, Vec3 base, float s);
// A speaker driver facing the viewer: cone ring and dust-cap ring.
void addDriver(WireModel& model, Vec3 centre, float r);
// count short slanted streaks between heights yLow and yHigh; the same streaks on every call.
void addRain(WireModel& model, int count, float yLow, float yHigh);
// A fixed tunnel along z: six half-arches and five rails.
void addTunnel(WireModel& model);
// A fixed desk fan facing the viewer, 78 segments.
void addFan(WireModel& model);
