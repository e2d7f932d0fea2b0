/*
 * Draws ten unusual listening places as line art, adding shapes to the WireModel that the caller
 * passes in. buildStrangePlaceScene maps a slot number to one builder through a switch, and a
 * number without a case leaves the model as it was. Straight-edged furniture goes in directly as
 * boxes, rectangles and lines, while water, plants and rock are first sampled into a list of
 * points and then added as one polyline. The builders share no state, and the floor height of -0.9
 * is written out in each of them, so it can't be changed in one place.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <vector>

namespace
{
// Fixes the sweep at a full turn. When r2 is left out, -1 is handed on to addArc, a value no real
// radius can have.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

// A small closed triangle facing the viewer, base centred on top and pointing down to the tip.
void addHangingSpike(WireModel& model, Vec3 top, float halfBase, float length)
{
    // The points run base, tip, base; closing the outline draws the edge along the top.
    addPolyline(model, { { top.x - halfBase, top.y, top.z }, { top.x, top.y - length, top.z }, { top.x + halfBase, top.y, top.z } }, true);
}

void buildHeadUnderwater(WireModel& model)
{
    // Four rows of the surface at z = -0.8, -0.25, 0.3 and 0.85. Adding k to the sine's angle
    // shifts each row by one radian, so the crests don't line up from front to back.
    for (int k = 0; k <= 3; ++k)
    {
        std::vector<Vec3> surface;
        for (int i = 0; i <= 30; ++i)
        {
            const float x = -1.4f + 2.8f * static_cast<float>(i) / 30.0f;
            surface.push_back({ x, 0.62f + 0.06f * std::sin(4.0f * x + static_cast<float>(k)), -0.8f + 0.55f * static_cast<float>(k) });
        }
        addPolyline(model, surface, false);
    }

    constexpr float speakerH = 0.95f;
    // Half the height above -0.9 puts the box on the floor whatever speakerH is. Here its top is
    // at 0.05, just under the first bubble at 0.06.
    addSpeakerBox(model, { 0.0f, -0.9f + 0.5f * speakerH, -0.3f }, 0.7f, speakerH, 0.45f);

    // Bubbles rise from the speaker and swell on their way up.
    constexpr int bubbleCount = 7;
    for (int i = 0; i < bubbleCount; ++i)
    {
        // Runs from 0 for the first bubble to 1 for the last. The divisor is the count less one,
        // so bubbleCount must be at least 2.
        const float t = static_cast<float>(i) / static_cast<float>(bubbleCount - 1);
        // Bubbles alternate left and right by 0.07 while the whole trail leans right: the first is
        // at -0.07 and the seventh at -0.07 + 0.15 = 0.08.
        const float drift = ((i % 2 == 0) ? -0.07f : 0.07f) + 0.15f * t;
        addRing(model, Plane::facing, 10, { drift, 0.06f + 0.5f * t, -0.1f }, 0.025f + 0.025f * t);
    }

    for (const float x0 : { -1.1f, 1.05f })
    {
        std::vector<Vec3> strand;
        for (int j = 0; j <= 12; ++j)
        {
            const float t = static_cast<float>(j) / 12.0f;
            // The sine is zero at t = 0, so each strand is rooted at exactly x0 and sways by up to
            // 0.08 further up.
            strand.push_back({ x0 + 0.08f * std::sin(9.0f * t), -0.9f + 1.1f * t, 0.3f });
        }
        addPolyline(model, strand, false);
    }

    for (int k = 0; k < 3; ++k)
    {
        const float z = -0.7f + 0.6f * static_cast<float>(k);
        std::vector<Vec3> ripple;
        for (int i = 0; i <= 16; ++i)
        {
            const float x = -1.35f + 2.7f * static_cast<float>(i) / 16.0f;
            // The absolute value folds the troughs upwards, so the sand never dips below the floor
            // at -0.9 and shows rounded ridges with sharp valleys between them.
            ripple.push_back({ x, -0.9f + 0.025f * std::abs(std::sin(5.0f * x + 1.7f * static_cast<float>(k))), z });
        }
        addPolyline(model, ripple, false);
    }
}

void buildIndoorPool(WireModel& model)
{
    // The deck is 0.2 above the usual floor height, which leaves room for the basin to be sunk
    // between -0.9 and -0.7.
    constexpr float deck = -0.7f;
    constexpr float ceiling = 1.2f;
    // Must match the rear face of the hall box, -0.15 less half of 2.5, or the windows would leave
    // the wall.
    constexpr float backWall = -1.4f;
    addBox(model, { 0.0f, 0.5f * (deck + ceiling), -0.15f }, { 2.9f, ceiling - deck, 2.5f });
    for (int i = 0; i < 5; ++i)
        addRect(model, Plane::facing, { -1.0f + 0.5f * static_cast<float>(i), 0.55f, backWall }, 0.32f, 0.85f);

    addBox(model, { 0.0f, -0.8f, 0.1f }, { 2.0f, 0.2f, 1.2f });
    for (int k = 0; k <= 2; ++k)
    {
        std::vector<Vec3> water;
        for (int i = 0; i <= 20; ++i)
        {
            const float x = -0.9f + 1.8f * static_cast<float>(i) / 20.0f;
            // The water lies about 0.05 below the rim at -0.7 and moves by only 0.02, so it stays
            // inside the basin. The rows at z = -0.25, 0.1 and 0.45 also keep within its -0.5 to
            // 0.7 depth.
            water.push_back({ x, -0.75f + 0.02f * std::sin(8.0f * x + static_cast<float>(k)), -0.25f + 0.35f * static_cast<float>(k) });
        }
        addPolyline(model, water, false);
    }

    // Ladder rails rise from the deck behind the pool and bend over its edge into the water.
    constexpr float railHalfGap = 0.2f;
    for (const float x : { -railHalfGap, railHalfGap })
        addPolyline(model, { { x, deck, -0.85f }, { x, -0.1f, -0.85f }, { x, 0.02f, -0.76f }, { x, 0.0f, -0.62f }, { x, -0.14f, -0.53f }, { x, -0.88f, -0.46f } }, false);
    // One z serves all three rungs although the rails slope: at these heights the rails run from
    // about -0.515 to -0.477, so the rungs meet them to within 0.025.
    for (const float y : { -0.3f, -0.5f, -0.7f })
        addLine(model, { -railHalfGap, y, -0.49f }, { railHalfGap, y, -0.49f });
}

void buildDeepInACave(WireModel& model)
{
    // Gives point j of 0..14 on arch k of 0..4. The angle goes half a turn from the right foot to
    // the left, and the sine term varies the radius between 0.95 and 1.25 to roughen the rock. The
    // spikes use the same function, so they hang from actual corners of the arches.
    const auto archPoint = [](int j, int k) {
        const float theta = 3.1416f * static_cast<float>(j) / 14.0f;
        const float r = 1.1f + 0.15f * std::sin(2.3f * static_cast<float>(j) + static_cast<float>(k));
        return Vec3 { r * std::cos(theta), -0.9f + 0.85f * r * std::sin(theta), -0.9f + 0.45f * static_cast<float>(k) };
    };
    for (int k = 0; k <= 4; ++k)
    {
        std::vector<Vec3> arch;
        for (int j = 0; j <= 14; ++j)
            arch.push_back(archPoint(j, k));
        addPolyline(model, arch, false);
    }

    struct Spike
    {
        int j;
        int k;
        float length;
    };
    // Each entry names an arch point and a length. Index 7 is the crown, so 4 to 10 keep the
    // spikes overhead; k = 4 is the nearest arch and k = 2 the middle one. Entry { 7, 2, 0.36 }
    // hangs from about y = -0.05 down to -0.41.
    constexpr Spike spikes[] = { { 4, 4, 0.24f }, { 6, 4, 0.4f }, { 8, 4, 0.3f }, { 10, 4, 0.22f }, { 5, 2, 0.3f }, { 7, 2, 0.36f }, { 9, 2, 0.26f } };
    for (const Spike& spike : spikes)
        addHangingSpike(model, archPoint(spike.j, spike.k), 0.035f, spike.length);

    addFigure(model, { 0.45f, -0.9f, 0.3f }, 0.7f);
}

void buildHighwayTunnel(WireModel& model)
{
    addTunnel(model);

    for (int i = 0; i < 7; ++i)
    {
        // A step of 0.36 with dashes of 0.18 makes gaps as long as the dashes.
        const float z = -1.15f + 0.36f * static_cast<float>(i);
        addLine(model, { 0.0f, -0.9f, z }, { 0.0f, -0.9f, z + 0.18f });
    }

    // Lamps hang under the arch on both sides, midway between the arches.
    for (const float angle : { 1.15f, 1.99f })
        for (int i = 0; i < 5; ++i)
        {
            const float z = -0.96f + 0.48f * static_cast<float>(i);
            addBox(model, { 0.88f * std::cos(angle), -0.9f + 0.88f * std::sin(angle), z }, { 0.08f, 0.05f, 0.24f });
        }
}

void buildSpeakerInABox(WireModel& model)
{
    constexpr float halfW = 0.75f;
    constexpr float top = -0.1f;
    constexpr float halfD = 0.55f;
    addBox(model, { 0.0f, 0.5f * (top - 0.9f), 0.0f }, { 2.0f * halfW, top + 0.9f, 2.0f * halfD });

    // Each flap is an open line that starts and ends on the box's upper edge, since the box
    // already draws the fourth side. The front flap drops by 0.26 and the other three rise by
    // different amounts, so they look loosely folded back.
    addPolyline(model, { { -halfW, top, halfD }, { -halfW, top - 0.26f, halfD + 0.43f }, { halfW, top - 0.26f, halfD + 0.43f }, { halfW, top, halfD } }, false);
    addPolyline(model, { { -halfW, top, -halfD }, { -halfW, top + 0.43f, -halfD - 0.25f }, { halfW, top + 0.43f, -halfD - 0.25f }, { halfW, top, -halfD } }, false);
    addPolyline(model, { { -halfW, top, -halfD }, { -halfW - 0.42f, top + 0.2f, -halfD }, { -halfW - 0.42f, top + 0.2f, halfD }, { -halfW, top, halfD } }, false);
    addPolyline(model, { { halfW, top, -halfD }, { halfW + 0.45f, top + 0.08f, -halfD }, { halfW + 0.45f, top + 0.08f, halfD }, { halfW, top, halfD } }, false);

    // The speaker spans y from -0.795 to 0.355, so it clears the bottom of the box and stands
    // 0.455 out of its top.
    addSpeakerBox(model, { 0.0f, -0.22f, 0.0f }, 0.75f, 1.15f, 0.5f);
}

void buildBehindAClosedDoor(WireModel& model)
{
    constexpr Vec3 door { 0.15f, -0.05f, 0.0f };
    constexpr float doorW = 0.9f;
    constexpr float doorH = 1.7f;
    // Serves both as half the door's thickness and as the z of its front surface. The second use
    // holds only while door.z is 0.
    constexpr float face = 0.04f;
    addBox(model, door, { doorW, doorH, 2.0f * face });

    for (const float dx : { -0.2f, 0.2f })
    {
        addRect(model, Plane::facing, { door.x + dx, door.y + 0.42f, face }, 0.28f, 0.62f);
        addRect(model, Plane::facing, { door.x + dx, door.y - 0.42f, face }, 0.28f, 0.62f);
    }

    // The centre is 0.04 in front of the door while the rings have a radius of 0.05, so the knob
    // reaches slightly into the wood instead of floating ahead of it.
    constexpr Vec3 knob { door.x + 0.33f, door.y - 0.02f, face + 0.04f };
    addRing(model, Plane::facing, 10, knob, 0.05f);
    addRing(model, Plane::floor, 10, knob, 0.05f);

    addRect(model, Plane::facing, { 0.0f, 0.15f, -0.02f }, 2.9f, 2.1f);
    // The frame is 0.08 taller than the door and raised by half of that, so the extra height is
    // all above and its lower edge stays on the floor: -0.01 - 0.89 = -0.9.
    addRect(model, Plane::facing, { door.x, door.y + 0.04f, face }, doorW + 0.12f, doorH + 0.08f);

    addFigure(model, { -0.75f, -0.9f, 0.35f }, 1.25f);
}

void buildGlassBooth(WireModel& model)
{
    constexpr Vec3 glass { 0.0f, 0.3f, 0.0f };
    constexpr float glassW = 2.4f;
    constexpr float glassH = 1.3f;
    // The frame lies midway between the panes at z = 0 and -0.08. Lowering it by 0.05 makes the
    // border 0.275 below the glass and 0.175 above it.
    addRect(model, Plane::facing, { glass.x, glass.y - 0.05f, -0.04f }, glassW + 0.3f, glassH + 0.45f);
    addRoundedRect(model, Plane::facing, glass, glassW, glassH, 0.06f);
    addRoundedRect(model, Plane::facing, { glass.x, glass.y, -0.08f }, glassW, glassH, 0.06f);

    // Glints at 45 degrees, drawn 0.01 in front of the near pane. The uneven offsets keep the
    // strokes from looking like a regular pattern.
    for (const float offset : { 0.0f, 0.14f, 0.22f })
        addLine(model, { -1.05f + offset, 0.55f, 0.01f }, { -0.75f + offset, 0.85f, 0.01f });
    for (const float offset : { 0.0f, 0.1f })
        addLine(model, { 0.7f + offset, -0.25f, 0.01f }, { 0.95f + offset, 0.0f, 0.01f });

    addFigure(model, { -0.4f, -0.9f, -0.7f }, 1.45f);
    addFigure(model, { 0.45f, -0.9f, -0.7f }, 1.35f);
}

void buildElevatorMusic(WireModel& model)
{
    constexpr float halfW = 0.9f;
    constexpr float ceiling = 0.9f;
    // Equals the rear face of the cabin, -0.1 less half of 1.6. It only happens to be the same
    // number as the floor height.
    constexpr float back = -0.9f;
    addBox(model, { 0.0f, 0.5f * (ceiling - 0.9f), -0.1f }, { 2.0f * halfW, ceiling + 0.9f, 1.6f });

    addRect(model, Plane::facing, { 0.0f, -0.15f, back }, 1.0f, 1.5f);
    // The line down the middle of the doorway splits it into two leaves and stops at 0.6, the top
    // of the door rectangle.
    addLine(model, { 0.0f, -0.9f, back }, { 0.0f, 0.6f, back });

    addDisc(model, 0.0f, ceiling, 0.35f);

    constexpr Vec3 panel { 0.7f, 0.0f, back };
    addRect(model, Plane::facing, panel, 0.22f, 0.6f);
    // Three rows of two buttons, centred on the panel at heights 0.17, 0 and -0.17, which fits
    // inside its 0.3 half height.
    for (int row = 0; row < 3; ++row)
        for (const float dx : { -0.05f, 0.05f })
            addRing(model, Plane::facing, 8, { panel.x + dx, panel.y + 0.17f - 0.17f * static_cast<float>(row), back }, 0.035f);

    constexpr float railY = -0.15f;
    for (const float x : { -halfW + 0.06f, halfW - 0.06f })
    {
        addLine(model, { x, railY, -0.75f }, { x, railY, 0.55f });
        // The sign of x tells which wall is nearer, so each bracket bridges the 0.06 gap outwards
        // instead of crossing the cabin.
        const float wall = x < 0.0f ? -halfW : halfW;
        addLine(model, { x, railY, -0.6f }, { wall, railY, -0.6f });
        addLine(model, { x, railY, 0.4f }, { wall, railY, 0.4f });
    }

    for (const float x : { -0.12f, 0.0f, 0.12f })
        addLine(model, { x, ceiling, -0.1f }, { x, 1.25f, -0.1f });
}

void buildWaitingRoom(WireModel& model)
{
    constexpr float back = -1.35f;
    addBox(model, { 0.0f, 0.15f, -0.35f }, { 2.8f, 2.1f, 2.0f });

    constexpr float seatY = -0.5f;
    constexpr float seatZ = -0.95f;
    constexpr float seatW = 0.46f;
    constexpr float seatD = 0.42f;
    for (int i = 0; i < 4; ++i)
    {
        const float x = -0.9f + 0.6f * static_cast<float>(i);
        addRect(model, Plane::floor, { x, seatY, seatZ }, seatW, seatD);
        // The backrest starts at seat height, as 0.24 is half of its 0.48, and stands on the
        // seat's rear edge.
        addRect(model, Plane::facing, { x, seatY + 0.24f, seatZ - 0.5f * seatD }, seatW, 0.48f);
        for (const float dx : { -0.5f * seatW, 0.5f * seatW })
            for (const float dz : { -0.5f * seatD, 0.5f * seatD })
                addLine(model, { x + dx, seatY, seatZ + dz }, { x + dx, -0.9f, seatZ + dz });
    }

    addDisc(model, 0.0f, 1.2f, 0.3f);

    constexpr Vec3 clock { 0.0f, 0.68f, back };
    constexpr float clockR = 0.26f;
    addRing(model, Plane::facing, 28, clock, clockR);
    for (int k = 0; k < 12; ++k)
    {
        // Steps of 0.5236 radians are 30 degrees, starting at three o'clock. Multiples of three
        // land on the quarters and get ticks of 0.07; the rest are 0.04 long.
        const float theta = 0.5236f * static_cast<float>(k);
        const float inner = (k % 3 == 0) ? 0.19f : 0.22f;
        addLine(model, { clock.x + inner * std::cos(theta), clock.y + inner * std::sin(theta), back },
                { clock.x + clockR * std::cos(theta), clock.y + clockR * std::sin(theta), back });
    }
    // The long hand points straight up and stops 0.01 short of the quarter tick. The short one,
    // about 0.12 long, points slightly below three o'clock, so the clock reads close to four.
    addLine(model, clock, { clock.x, clock.y + 0.18f, back });
    addLine(model, clock, { clock.x + 0.11f, clock.y - 0.05f, back });
}

void buildSupermarketAisle(WireModel& model)
{
    addBox(model, { 0.0f, 0.15f, -0.2f }, { 2.9f, 2.1f, 2.4f });

    constexpr float shelfTop = 0.3f;
    constexpr float shelfH = shelfTop + 0.9f;
    for (const float side : { -1.0f, 1.0f })
    {
        // The aisle side of the shelf unit: 1.05 less half its 0.5 width, with the sign of the
        // side. The lines drawn at this x therefore lie on the face that the viewer sees.
        const float inner = 0.8f * side;
        addBox(model, { 1.05f * side, 0.5f * (shelfTop - 0.9f), -0.3f }, { 0.5f, shelfH, 1.9f });
        for (const float y : { -0.6f, -0.3f, 0.0f })
            addLine(model, { inner, y, -1.25f }, { inner, y, 0.65f });
        for (const float z : { -0.77f, -0.3f, 0.17f })
            addLine(model, { inner, -0.9f, z }, { inner, shelfTop, z });
    }
    constexpr float endZ = -1.2f;
    addBox(model, { 0.0f, 0.5f * (shelfTop - 0.9f), endZ }, { 1.5f, shelfH, 0.3f });
    for (const float y : { -0.6f, -0.3f, 0.0f })
        addLine(model, { -0.75f, y, endZ + 0.15f }, { 0.75f, y, endZ + 0.15f });

    for (const float x : { -0.45f, 0.45f })
        addDisc(model, x, 1.2f, 0.2f);

    // A cart seen from the side in the middle of the aisle, its basket wider at the top.
    constexpr float cartX = 0.2f;
    constexpr float basketTop = -0.1f;
    constexpr float basketBottom = -0.48f;
    constexpr float frameBottom = -0.8f;
    constexpr float halfDepth = 0.22f;
    constexpr float backTop = cartX - 0.42f;
    constexpr float frontTop = cartX + 0.36f;
    constexpr float backBottom = cartX - 0.32f;
    constexpr float frontBottom = cartX + 0.3f;
    addExtrusion(model, { { backTop, basketTop }, { frontTop, basketTop }, { frontBottom, basketBottom }, { backBottom, basketBottom } }, halfDepth);
    for (int i = 1; i <= 4; ++i)
    {
        // Fifths with i from 1 to 4 leave out both ends, which the basket's outline already draws.
        // Top and bottom are divided separately, so the bars lean with the sloping sides: the
        // first goes from x = -0.064 down to 0.004.
        const float t = static_cast<float>(i) / 5.0f;
        addLine(model, { backTop + (frontTop - backTop) * t, basketTop, halfDepth }, { backBottom + (frontBottom - backBottom) * t, basketBottom, halfDepth });
    }
    constexpr Vec2 handle { backTop - 0.1f, basketTop + 0.18f };
    for (const float z : { -halfDepth, halfDepth })
    {
        addLine(model, { backTop, basketTop, z }, { handle.x, handle.y, z });
        addLine(model, { backBottom, basketBottom, z }, { backBottom, frameBottom, z });
        addLine(model, { frontBottom, basketBottom, z }, { frontBottom, frameBottom, z });
    }
    addLine(model, { handle.x, handle.y, -halfDepth }, { handle.x, handle.y, halfDepth });

    // The wheels rest on the floor and their tops reach -0.9 + 2 * 0.05 = -0.8, which is
    // frameBottom. Change one and the other must follow, or the legs no longer meet the wheels.
    constexpr float wheelR = 0.05f;
    for (const float z : { -halfDepth, halfDepth })
        for (const float x : { backBottom, frontBottom })
            addRing(model, Plane::facing, 10, { x, -0.9f + wheelR, z }, wheelR);
}
} // namespace

void buildStrangePlaceScene(int slot, WireModel& model)
{
    // The case numbers are the slots callers pass, so a new scene needs its own case here before
    // it can be drawn.
    switch (slot)
    {
        case 0: buildHeadUnderwater(model); break;
        case 1: buildIndoorPool(model); break;
        case 2: buildDeepInACave(model); break;
        case 3: buildHighwayTunnel(model); break;
        case 4: buildSpeakerInABox(model); break;
        case 5: buildBehindAClosedDoor(model); break;
        case 6: buildGlassBooth(model); break;
        case 7: buildElevatorMusic(model); break;
        case 8: buildWaitingRoom(model); break;
        case 9: buildSupermarketAisle(model); break;
        default: break;
    }
}
