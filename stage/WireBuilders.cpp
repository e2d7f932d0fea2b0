/*
 * Turns simple shapes and whole props into straight segments appended to a WireModel. Flat shapes
 * are worked out in (u, v), onPlane maps each of their points into space, and the lines reach the
 * model through addLine, directly or by way of joinPoints and addArc. The larger props are sums of
 * these primitives, sized by fractions of their arguments or by fixed numbers. No state is kept
 * between calls, but the order of the calls is part of the result, and addFan even reads back a
 * segment by its distance from the end.
 */
#include "stage/WireBuilders.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Plane::facing leaves the switch and shares the last return with any value that matches no case.
// On Plane::side u runs along z and v along y, so v points up there just as it does on
// Plane::facing.
Vec3 onPlane(Plane plane, Vec3 c, float u, float v)
{
    switch (plane)
    {
        case Plane::floor:
            return { c.x + u, c.y, c.z + v };
        case Plane::side:
            return { c.x, c.y + v, c.z + u };
        case Plane::facing:
            break;
    }
    return { c.x + u, c.y + v, c.z };
}

// Rings whose segment count follows their size: one more segment per 1/60 of radius above 13/60.
int segmentsForRadius(float r)
{
    // Radius 0.1 gives 6, raised to 12; radius 0.25 gives 15. As the result is at least 12, it
    // can't trigger the n = 0 case of addArc, which picks a count by angle instead.
    return std::max(12, static_cast<int>(60.0f * r));
}

void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn);
}

// Joins the points in order and, when closed, the last back to the first.
void joinPoints(WireModel& model, const Vec3* points, size_t count, bool closed)
{
    // Zero or one point adds nothing, and points isn't read then, so the data() of an empty vector
    // may be passed.
    if (count < 2)
        return;

    for (size_t i = 1; i < count; ++i)
        addLine(model, points[i - 1], points[i]);

    // With two points the closing line would run back over the first, so it is left out: 2 points
    // give 1 segment, 3 points give 3.
    if (closed && count > 2)
        addLine(model, points[count - 1], points[0]);
}
} // namespace

void addLine(WireModel& model, Vec3 a, Vec3 b)
{
    model.push_back({ a, b });
}

void addBox(WireModel& model, Vec3 centre, Vec3 size)
{
    const float x0 = centre.x - size.x / 2.0f, x1 = centre.x + size.x / 2.0f;
    const float y0 = centre.y - size.y / 2.0f, y1 = centre.y + size.y / 2.0f;
    const float z0 = centre.z - size.z / 2.0f, z1 = centre.z + size.z / 2.0f;

    // Each loop fixes one axis to run along and visits the four corners of the other two. Only the
    // first entry spells out std::pair: the list takes its element type from it and the other
    // braces convert to that type.
    for (auto [y, z] : { std::pair { y0, z0 }, { y1, z0 }, { y0, z1 }, { y1, z1 } })
        addLine(model, { x0, y, z }, { x1, y, z });

    for (auto [x, z] : { std::pair { x0, z0 }, { x1, z0 }, { x0, z1 }, { x1, z1 } })
        addLine(model, { x, y0, z }, { x, y1, z });

    for (auto [x, y] : { std::pair { x0, y0 }, { x1, y0 }, { x0, y1 }, { x1, y1 } })
        addLine(model, { x, y, z0 }, { x, y, z1 });
}

void addArc(WireModel& model, Plane plane, int n, Vec3 centre, float r, float a0, float a1, float r2)
{
    // Only a negative r2 means "same as r". Zero is kept and flattens the arc onto the u axis.
    if (r2 < 0.0f)
        r2 = r;

    const float span = a1 - a0;
    // The absolute value lets arcs run backwards. A span of 6.2832 gives trunc(37.7) = 37
    // segments, a span of 0.5 gives 3, raised to 6.
    if (n == 0)
        n = std::max(6, static_cast<int>(6.0f * std::abs(span)));

    auto pointAt = [&](int i)
    {
        // The angle is computed afresh from i rather than summed step by step, so rounding doesn't
        // build up along the arc. With n = 18 and a span of 3.1416 from 0, point 9 lies at 1.5708.
        const float theta = static_cast<float>(i) * span / static_cast<float>(n) + a0;
        return onPlane(plane, centre, r * std::cos(theta), r2 * std::sin(theta));
    };

    // Carrying the last point over computes each point once and makes neighbouring segments share
    // exactly the same end.
    Vec3 previous = pointAt(0);
    for (int i = 1; i <= n; ++i)
    {
        const Vec3 next = pointAt(i);
        addLine(model, previous, next);
        previous = next;
    }
}

void addRect(WireModel& model, Plane plane, Vec3 centre, float w, float h)
{
    const float hw = w / 2.0f, hh = h / 2.0f;
    // The corners go round the outline in order; swapping two neighbours would make joinPoints
    // draw crossing diagonals.
    const std::array corners { onPlane(plane, centre, -hw, -hh), onPlane(plane, centre, hw, -hh),
                               onPlane(plane, centre, hw, hh), onPlane(plane, centre, -hw, hh) };
    joinPoints(model, corners.data(), corners.size(), true);
}

void addRoundedRect(WireModel& model, Plane plane, Vec3 centre, float w, float h, float r)
{
    constexpr float quarterTurn = 1.5708f;
    // Corner centres are inset by r so that the arcs touch the full size: w = 0.8 and r = 0.1 give
    // cu = 0.3, and 0.3 + 0.1 is half the width. r should not exceed half the shorter side, or the
    // centres change sides.
    const float cu = w / 2.0f - r, cv = h / 2.0f - r;
    const std::array<std::pair<float, float>, 4> cornerCentres { { { cu, cv }, { -cu, cv }, { -cu, -cv }, { cu, -cv } } };

    std::array<Vec3, 20> points;
    for (int k = 0; k < 4; ++k)
    {
        for (int i = 0; i < 5; ++i)
        {
            // Corner k covers the quarter turn that starts at k * quarterTurn, so cornerCentres
            // must stay in this order. For k = 1, i = 2 the angle is 1.5708 + 0.7854 = 2.3562,
            // pointing away from the middle at (-cu, cv). Five points make four segments per
            // corner; the straight sides come from joining the last point of one corner to the
            // first of the next.
            const float theta = quarterTurn * static_cast<float>(k) + static_cast<float>(i) * 0.25f * quarterTurn;
            const auto [u, v] = cornerCentres[static_cast<size_t>(k)];
            points[static_cast<size_t>(k * 5 + i)] = onPlane(plane, centre, u + r * std::cos(theta), v + r * std::sin(theta));
        }
    }
    joinPoints(model, points.data(), points.size(), true);
}

// nu and nv count cells, not lines, and must be at least 1 because each is a divisor. With nu = 4
// and w = 2 the lines stand at u = -1, -0.5, 0, 0.5 and 1.
void addGrid(WireModel& model, Plane plane, int nu, int nv, Vec3 centre, float w, float h)
{
    const float hw = w / 2.0f, hh = h / 2.0f;

    for (int i = 0; i <= nu; ++i)
    {
        const float u = -hw + static_cast<float>(i) * w / static_cast<float>(nu);
        addLine(model, onPlane(plane, centre, u, -hh), onPlane(plane, centre, u, hh));
    }

    for (int j = 0; j <= nv; ++j)
    {
        const float v = -hh + static_cast<float>(j) * h / static_cast<float>(nv);
        addLine(model, onPlane(plane, centre, -hw, v), onPlane(plane, centre, hw, v));
    }
}

void addPolyline(WireModel& model, const std::vector<Vec3>& points, bool closed)
{
    joinPoints(model, points.data(), points.size(), closed);
}

void addExtrusion(WireModel& model, const std::vector<Vec2>& profile, float halfDepth)
{
    auto outlineAt = [&](float z)
    {
        std::vector<Vec3> outline;
        outline.reserve(profile.size());
        for (const auto& p : profile)
            outline.push_back({ p.x, p.y, z });
        return outline;
    };

    // Both outlines come from the same profile, so index i names the same profile point in each
    // and the last loop can pair them. A profile of 8 points gives 8 + 8 + 8 = 24 segments; an
    // empty one gives none.
    const auto front = outlineAt(halfDepth);
    const auto back = outlineAt(-halfDepth);
    addPolyline(model, front, true);
    addPolyline(model, back, true);

    for (size_t i = 0; i < profile.size(); ++i)
        addLine(model, front[i], back[i]);
}

void addSpeakerBox(WireModel& model, Vec3 centre, float w, float h, float d)
{
    addBox(model, centre, { w, h, d });

    // The shorter face side sets the radii, so the circles fit a tall and a wide box alike. With w
    // = 0.5 and h = 1 the woofer radius is 0.16 and its lowest point lies 0.31 below the centre,
    // inside the 0.5 of the face.
    const float m = std::min(w, h);
    const float r = 0.32f * m;
    const float capR = 0.45f * r;
    const float zf = centre.z + d / 2.0f;

    const Vec3 woofer { centre.x, centre.y - 0.15f * h, zf };
    addRing(model, Plane::facing, segmentsForRadius(r), woofer, r);
    addRing(model, Plane::facing, segmentsForRadius(capR), woofer, capR);
    addRing(model, Plane::facing, 10, { centre.x, centre.y + 0.28f * h, zf }, 0.12f * m);
}

void addFigure(WireModel& model, Vec3 feet, float s)
{
    const float x = feet.x, y = feet.y, z = feet.z;
    // Heights are fractions of s above the feet. The head spans 0.69 to 0.87, just clear of the
    // spine's top at 0.68; its two rings stand at right angles so that it also shows from the
    // side.
    const Vec3 head { x, y + 0.78f * s, z };
    addRing(model, Plane::facing, 12, head, 0.09f * s);
    addRing(model, Plane::side, 12, head, 0.09f * s);

    const Vec3 hips { x, y + 0.32f * s, z };
    addLine(model, { x, y + 0.68f * s, z }, hips);
    addLine(model, { x - 0.16f * s, y + 0.55f * s, z }, { x + 0.16f * s, y + 0.55f * s, z });
    addLine(model, hips, { x - 0.1f * s, y, z });
    addLine(model, hips, { x + 0.1f * s, y, z });
}

void addCrowd(WireModel& model, int count, float z, float s)
{
    // count figures have count - 1 gaps: 5 figures stand 0.55 apart. The max avoids a division by
    // zero for one figure, which then stands at x = -1.1, not in the middle.
    const float spacing = 2.2f / static_cast<float>(std::max(1, count - 1));
    for (int i = 0; i < count; ++i)
        addFigure(model, { -1.1f + static_cast<float>(i) * spacing, -0.9f, z }, s);
}

void addWindow(WireModel& model, Vec3 centre, float w, float h)
{
    addRect(model, Plane::facing, centre, w, h);
    addLine(model, { centre.x - w / 2.0f, centre.y, centre.z }, { centre.x + w / 2.0f, centre.y, centre.z });
    addLine(model, { centre.x, centre.y - h / 2.0f, centre.z }, { centre.x, centre.y + h / 2.0f, centre.z });
}

void addFacade(WireModel& model, int cols, int rows, Vec3 centre, float w, float h, float d)
{
    addBox(model, centre, { w, h, d });

    // With cols or rows at 0 the loops below don't run, so these quotients go unused and only the
    // box is added.
    const float cellW = w / static_cast<float>(cols);
    const float cellH = h / static_cast<float>(rows);
    const float front = centre.z + d / 2.0f;

    for (int i = 0; i < cols; ++i)
    {
        for (int j = 0; j < rows; ++j)
        {
            // Panes are centred across their cell but sit above its middle: 0.6 with a height of
            // 0.45 covers 0.375 to 0.825 of the cell, counted from below.
            const Vec3 pane { centre.x - w / 2.0f + (static_cast<float>(i) + 0.5f) * cellW,
                              centre.y - h / 2.0f + (static_cast<float>(j) + 0.6f) * cellH,
                              front };
            addRect(model, Plane::facing, pane, 0.5f * cellW, 0.45f * cellH);
        }
    }
}

void addDisc(WireModel& model, float x, float y, float r)
{
    const Vec3 centre { x, y, 0.0f };
    addRing(model, Plane::floor, 16, centre, r);
    addRing(model, Plane::floor, 12, centre, 0.6f * r);
    addRing(model, Plane::floor, 8, centre, 0.25f * r);
}

void addScreen(WireModel& model, Vec3 centre, float w, float h)
{
    // The corner radius and the 0.04 depth are fixed, as are the neck and foot below; only the two
    // outlines follow w and h.
    addRoundedRect(model, Plane::facing, centre, w, h, 0.03f);
    addRoundedRect(model, Plane::facing, { centre.x, centre.y, centre.z - 0.04f }, w, h, 0.03f);

    const float neckTop = centre.y - h / 2.0f;
    const float footY = neckTop - 0.15f;
    addLine(model, { centre.x, neckTop, centre.z }, { centre.x, footY, centre.z });
    addLine(model, { centre.x - 0.2f, footY, centre.z }, { centre.x + 0.2f, footY, centre.z });
}

void addPhone(WireModel& model, Plane plane, Vec3 centre, float s)
{
    if (plane == Plane::facing)
    {
        addRoundedRect(model, Plane::facing, centre, 0.8f * s, 1.6f * s, 0.1f * s);
        addRoundedRect(model, Plane::facing, { centre.x, centre.y, centre.z - 0.08f * s }, 0.8f * s, 1.6f * s, 0.1f * s);
        // The display outline lies 0.005 in front of the case whatever s is, while the case depth
        // of 0.08 scales with it.
        addRoundedRect(model, Plane::facing, { centre.x, centre.y, centre.z + 0.005f }, 0.68f * s, 1.35f * s, 0.04f * s);
        return;
    }

    // Lying down, the long side runs along u, and thickness and display offset move from z to y.
    addRoundedRect(model, plane, centre, 1.6f * s, 0.8f * s, 0.1f * s);
    addRoundedRect(model, plane, { centre.x, centre.y - 0.06f * s, centre.z }, 1.6f * s, 0.8f * s, 0.1f * s);
    addRoundedRect(model, plane, { centre.x, centre.y + 0.005f, centre.z }, 1.35f * s, 0.68f * s, 0.04f * s);
}

void addCar(WireModel& model, Vec3 centre, float s)
{
    // Side view around the centre in units of s. joinPoints closes it along the underside, from
    // the last point back to the first.
    static constexpr std::array<Vec2, 8> body { { { -1.25f, -0.62f }, { -1.25f, -0.3f }, { -0.8f, -0.2f }, { -0.5f, 0.18f },
                                                  { 0.35f, 0.2f }, { 0.75f, -0.15f }, { 1.25f, -0.22f }, { 1.25f, -0.62f } } };

    auto outlineAt = [&](float z)
    {
        std::array<Vec3, body.size()> outline;
        for (size_t i = 0; i < body.size(); ++i)
            outline[i] = { centre.x + s * body[i].x, centre.y + s * body[i].y, z };
        return outline;
    };

    const auto nearSide = outlineAt(centre.z + 0.48f * s);
    const auto farSide = outlineAt(centre.z - 0.48f * s);
    joinPoints(model, nearSide.data(), nearSide.size(), true);
    joinPoints(model, farSide.data(), farSide.size(), true);
    for (size_t i = 0; i < body.size(); ++i)
        addLine(model, nearSide[i], farSide[i]);

    // Wheels are centred on the underside, 0.62 s below centre, and reach down to 0.84 s. With s =
    // 1 the centre must be at y = -0.06 for them to touch the floor at -0.9. Their rings sit 0.01
    // s outside the body's sides.
    const float wheelY = centre.y - 0.62f * s;
    for (float z : { centre.z - 0.49f * s, centre.z + 0.49f * s })
        for (float dx : { -0.75f * s, 0.75f * s })
            addRing(model, Plane::facing, 16, { centre.x + dx, wheelY, z }, 0.22f * s);
}

void addTree(WireModel& model, Vec3 base, float s)
{
    addLine(model, base, { base.x, base.y + 0.55f * s, base.z });

    // The crown spans 0.50 s to 0.94 s, so the trunk ends 0.05 s inside it.
    const Vec3 crown { base.x, base.y + 0.72f * s, base.z };
    addRing(model, Plane::facing, 14, crown, 0.22f * s);
    addRing(model, Plane::side, 14, crown, 0.22f * s);
}

void addDriver(WireModel& model, Vec3 centre, float r)
{
    const float capR = 0.45f * r;
    addRing(model, Plane::facing, segmentsForRadius(r), centre, r);
    addRing(model, Plane::facing, segmentsForRadius(capR), centre, capR);
}

void addRain(WireModel& model, int count, float yLow, float yHigh)
{
    // A fixed seed per call: every rain falls the same way each time the scene is built.
    juce::Random random (5);

    for (int i = 0; i < count; ++i)
    {
        // Three draws per streak, in this order, feed x, depth and height. Adding or moving a draw
        // shifts the streaks, while a larger count keeps the earlier ones and appends more.
        const float r1 = random.nextFloat();
        const float r2 = random.nextFloat();
        const float r3 = random.nextFloat();
        // yLow and yHigh bound the upper end only; a streak reaches 0.14 further down.
        const Vec3 top { 2.6f * r1 - 1.3f, yLow + r3 * (yHigh - yLow), 1.6f * r2 - 0.8f };
        addLine(model, top, { top.x - 0.03f, top.y - 0.14f, top.z });
    }
}

void addTunnel(WireModel& model)
{
    // The arches stand on the floor at y = -0.9 and peak at -0.9 + 0.95 = 0.05.
    for (float z : { -1.2f, -0.72f, -0.24f, 0.24f, 0.72f, 1.2f })
        addArc(model, Plane::facing, 18, { 0.0f, -0.9f, z }, 0.95f, 0.0f, 3.1416f);

    // Points on the arch, at angles of about 0, 0.8, 1.57, 2.35 and 3.14. They are written out, so
    // a new arch radius or centre needs new values here.
    static constexpr std::array<Vec2, 5> rails { { { 0.95f, -0.9f }, { 0.6619f, -0.2185f }, { 0.0008f, 0.05f },
                                                   { -0.6676f, -0.2241f }, { -0.95f, -0.9f } } };
    for (const auto& rail : rails)
        addLine(model, { rail.x, rail.y, -1.2f }, { rail.x, rail.y, 1.2f });
}

void addFan(WireModel& model)
{
    const Vec3 hub { 0.0f, 0.1f, 0.0f };
    addRing(model, Plane::facing, 28, hub, 0.6f);
    addRing(model, Plane::facing, 8, hub, 0.09f);

    for (float a : { 0.0f, 2.094f, 4.188f })
    {
        constexpr float bladeR = 0.48f;
        addArc(model, Plane::facing, 8, hub, bladeR, a, a + 1.0f, bladeR);
        // The arc just added holds 8 segments, so the one 8 from the end starts the blade. This 8
        // must match the arc's n, and nothing may be appended in between.
        const Vec3 bladeStart = model[model.size() - 8].a;
        addLine(model, hub, bladeStart);
    }

    // The stand starts at the lowest point of the outer ring, 0.1 - 0.6 = -0.5.
    addLine(model, { 0.0f, -0.5f, 0.0f }, { 0.0f, -0.9f, 0.0f });
    addRing(model, Plane::floor, 14, { 0.0f, -0.9f, 0.0f }, 0.3f);
}
