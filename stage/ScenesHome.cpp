/*
 * Draws ten places around the home, from a shared wall to a garage, into the caller's WireModel.
 * buildHomeScene looks the builder up in homeScenes, where the position in the table is the slot
 * number. Each builder works alone, apart from the two storey scenes, which share their boxes and
 * ceiling rings through constants and addCeilingRings. Rooms are mostly a box reaching down to
 * floorY, with furniture placed from named wall, counter or floor levels.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
// Being in an unnamed namespace, these constants and addRing belong to this file alone and do not
// clash with the same names in the other scene files.
constexpr float floorY = -0.9f;
constexpr float halfTurn = 3.1416f;

void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn);
}

void buildThroughTheWall(WireModel& model)
{
    // The rooms are 1.2 wide and centred 0.62 from the middle, so their inner faces lie at -0.02
    // and 0.02. The 0.04 between them is the wall.
    for (float x : { -0.62f, 0.62f })
        addBox(model, { x, -0.15f, 0.0f }, { 1.2f, 1.5f, 1.4f });

    // The door lies on the inner face of the right-hand room and reaches from the floor to y =
    // -0.06; the knob is near its front edge.
    addRect(model, Plane::side, { 0.02f, -0.48f, 0.35f }, 0.4f, 0.84f);
    addRing(model, Plane::side, 8, { 0.02f, -0.5f, 0.5f }, 0.025f);

    addBox(model, { -0.95f, -0.62f, -0.35f }, { 0.3f, 0.55f, 0.3f });
    // z = -0.2 is the front of the speaker box, -0.35 plus half of 0.3.
    addRing(model, Plane::facing, 12, { -0.95f, -0.7f, -0.2f }, 0.1f);
    addRing(model, Plane::facing, 12, { -0.95f, -0.7f, -0.2f }, 0.045f);

    // The arcs lean upwards, from -0.6 to 0.9 radians, and the largest reaches x = -0.29, still
    // short of the wall.
    for (float r : { 0.3f, 0.48f, 0.66f })
        addArc(model, Plane::facing, 0, { -0.95f, -0.6f, -0.2f }, r, -0.6f, 0.9f);

    const Vec3 head { 0.7f, -0.25f, 0.2f };
    // Two circles crossed at right angles make the head look round. The body line starts at its
    // lower edge, -0.25 - 0.12 = -0.37.
    addRing(model, Plane::facing, 12, head, 0.12f);
    addRing(model, Plane::side, 12, head, 0.12f);
    addLine(model, { 0.7f, -0.37f, 0.2f }, { 0.7f, -0.9f, 0.2f });
    addLine(model, { 0.45f, -0.55f, 0.2f }, { 0.95f, -0.55f, 0.2f });
}

// Two storeys split at betweenY; the party's rings spread across the ceiling between them.
constexpr float betweenY = 0.1f;
// Depth at the middle of both storeys; furniture, figures and rings are placed from it.
constexpr float storeyZ = -0.3f;
// The lower box runs from floorY to betweenY and the upper one from betweenY to 1.2, so they share
// one face. Moving betweenY changes both boxes and what stands on or spreads over that face.
const Vec3 lowerStorey { 0.0f, (floorY + betweenY) / 2.0f, storeyZ };
const Vec3 upperStorey { 0.0f, (betweenY + 1.2f) / 2.0f, storeyZ };
const Vec3 lowerStoreySize { 2.6f, betweenY - floorY, 1.6f };
const Vec3 upperStoreySize { 2.6f, 1.2f - betweenY, 1.6f };

void addCeilingRings(WireModel& model, float x)
{
    // Lying flat at betweenY, the rings are on the floor of the upper storey and the ceiling of
    // the lower one at once, so both scenes can use them.
    for (float r : { 0.2f, 0.38f, 0.56f })
        addRing(model, Plane::floor, 16, { x, betweenY, storeyZ }, r);
}

void buildUpstairsNeighbor(WireModel& model)
{
    addBox(model, upperStorey, upperStoreySize);
    addBox(model, lowerStorey, lowerStoreySize);

    // The centre is raised by half of the 0.66 height, which stands the speaker on the upper
    // floor.
    addSpeakerBox(model, { -0.95f, betweenY + 0.33f, storeyZ - 0.45f }, 0.38f, 0.66f, 0.35f);

    // The crowd dances on the upper floor, so its figures stand at betweenY, not on the ground.
    for (float x : { -0.45f, 0.05f, 0.55f, 1.0f })
        addFigure(model, { x, betweenY, storeyZ + 0.3f }, 0.8f);

    addFigure(model, { 0.3f, floorY, storeyZ + 0.45f }, 0.85f);

    // Centred on x = 0.3, right above the lone figure downstairs.
    addCeilingRings(model, 0.3f);
}

// The reverse of the upstairs scene: speaker and crowd are on the ground floor and the lone figure
// stands at betweenY.
void buildDownstairsParty(WireModel& model)
{
    addBox(model, lowerStorey, lowerStoreySize);
    addBox(model, upperStorey, upperStoreySize);

    addSpeakerBox(model, { 0.0f, floorY + 0.33f, storeyZ - 0.45f }, 0.38f, 0.66f, 0.35f);

    addCrowd(model, 4, storeyZ + 0.3f, 0.8f);

    addFigure(model, { 0.3f, betweenY, storeyZ + 0.45f }, 0.85f);

    addCeilingRings(model, -0.1f);
}

void buildLivingRoomStereo(WireModel& model)
{
    addBox(model, { 0.0f, 0.15f, -0.35f }, { 2.8f, 2.1f, 1.7f });

    // The sofa stands side-on along the left wall: its profile is swept along the room's depth.
    constexpr float sofaHalfLength = 0.6f;
    constexpr float backX = -1.35f, innerBackX = -1.15f, seatFrontX = -0.7f;
    constexpr float seatY = -0.52f, backTop = -0.02f, armTop = -0.3f;
    // An L-shaped profile of seat and back, swept 0.6 to both sides of z = 0.
    addExtrusion(model,
                 { { backX, floorY }, { seatFrontX, floorY }, { seatFrontX, seatY }, { innerBackX, seatY },
                   { innerBackX, backTop }, { backX, backTop } },
                 sofaHalfLength);
    // The armrest at each end is left open, since the back and the seat already close its other
    // two sides.
    for (float z : { -sofaHalfLength, sofaHalfLength })
        addPolyline(model, { { innerBackX, armTop, z }, { seatFrontX + 0.05f, armTop, z }, { seatFrontX + 0.05f, seatY, z } }, false);

    constexpr float stereoX = 0.45f;
    addScreen(model, { stereoX, 0.3f, -1.1f }, 1.1f, 0.66f);
    // Measured from the screen's centre, the speakers' inner edges are at 0.82 - 0.18 = 0.64 and
    // the screen ends at 0.55, so they do not overlap.
    for (float dx : { -0.82f, 0.82f })
        addSpeakerBox(model, { stereoX + dx, -0.35f, -0.95f }, 0.36f, 1.1f, 0.35f);
}

void buildKitchenRadio(WireModel& model)
{
    constexpr float counterTop = 0.0f;
    constexpr float wallZ = -0.85f;
    // The counter's back edge falls at -0.45 - 0.4 = -0.85, which is wallZ, so the tiles rise
    // straight from it.
    addBox(model, { 0.0f, (floorY + counterTop) / 2.0f, -0.45f }, { 2.8f, counterTop - floorY, 0.8f });

    addGrid(model, Plane::facing, 10, 3, { 0.0f, counterTop + 0.45f, wallZ }, 2.8f, 0.9f);

    // 0.27 is half of radioH, so the radio stands on the counter. Change the two together.
    const Vec3 radio { 0.35f, counterTop + 0.27f, -0.45f };
    constexpr float radioW = 0.9f, radioH = 0.54f, radioD = 0.32f;
    const float radioFront = radio.z + radioD / 2.0f;
    addBox(model, radio, { radioW, radioH, radioD });
    addRing(model, Plane::facing, 16, { radio.x - 0.2f, radio.y - 0.02f, radioFront }, 0.17f);
    addRing(model, Plane::facing, 10, { radio.x - 0.2f, radio.y - 0.02f, radioFront }, 0.07f);
    addRect(model, Plane::facing, { radio.x + 0.22f, radio.y + 0.1f, radioFront }, 0.3f, 0.1f);
    for (float dx : { 0.12f, 0.32f })
        addRing(model, Plane::facing, 8, { radio.x + dx, radio.y - 0.12f, radioFront }, 0.045f);
    addArc(model, Plane::facing, 8, { radio.x, radio.y + radioH / 2.0f, radio.z }, 0.3f, 0.0f, halfTurn, 0.14f);
    addLine(model, { radio.x + 0.38f, radio.y + radioH / 2.0f, radio.z }, { radio.x + 0.75f, radio.y + 0.85f, radio.z });

    const Vec3 pan { -0.7f, counterTop, -0.4f };
    addRing(model, Plane::floor, 18, pan, 0.22f);
    // The rim is wider than the base ring and 0.08 higher, which gives the pan sloping sides; the
    // handle starts at this rim.
    addRing(model, Plane::floor, 18, { pan.x, pan.y + 0.08f, pan.z }, 0.26f);
    addLine(model, { pan.x - 0.26f, pan.y + 0.08f, pan.z }, { pan.x - 0.72f, pan.y + 0.12f, pan.z });
}

void buildBathroomEcho(WireModel& model)
{
    constexpr float backZ = -1.2f;
    constexpr float tiledHeight = 1.2f;
    addBox(model, { 0.0f, 0.15f, -0.35f }, { 2.8f, 2.1f, 1.7f });
    // The tiles go from the floor up to y = 0.3, and the mirror hangs above them from 0.42.
    addGrid(model, Plane::facing, 12, 6, { 0.0f, floorY + tiledHeight / 2.0f, backZ }, 2.8f, tiledHeight);

    // Outline of the tub seen from the side, starting with the rim and going round the bottom. The
    // points must stay in this order, or the edges would cross.
    const std::vector<Vec2> tubProfile { { -0.95f, -0.35f }, { 0.95f, -0.35f }, { 0.9f, -0.55f }, { 0.8f, -0.7f },
                                         { 0.6f, -0.78f },   { -0.6f, -0.78f }, { -0.8f, -0.7f }, { -0.9f, -0.55f } };
    addExtrusion(model, tubProfile, 0.36f);
    // The feet spread slightly in x, from 0.7 to 0.735, and stay within the tub's half depth of
    // 0.36.
    for (float x : { -0.7f, 0.7f })
        for (float z : { -0.28f, 0.28f })
            addLine(model, { x, -0.76f, z }, { x * 1.05f, floorY, z });

    addRoundedRect(model, Plane::facing, { 0.0f, 0.72f, backZ + 0.01f }, 0.9f, 0.6f, 0.15f);
}

void buildShowerSpeaker(WireModel& model)
{
    constexpr float backZ = -1.0f;
    addBox(model, { 0.0f, 0.15f, -0.1f }, { 2.7f, 2.1f, 1.8f });

    // Same centre height and size as the room box, so the tiles cover the entire back wall.
    addGrid(model, Plane::facing, 6, 5, { 0.0f, 0.15f, backZ }, 2.7f, 2.1f);

    // The shower head is tilted towards us, so its rose shows as two rings facing the viewer.
    constexpr float armY = 1.08f;
    const Vec3 rose { 0.22f, 0.84f, -0.4f };
    constexpr float roseR = 0.22f;
    // The pipe climbs the wall, comes forward at armY and drops to the upper edge of the rose,
    // 0.84 + 0.22 = 1.06.
    addPolyline(model,
                { { rose.x, -0.2f, backZ }, { rose.x, armY, backZ }, { rose.x, armY, rose.z }, { rose.x, rose.y + roseR, rose.z } },
                false);
    addRing(model, Plane::facing, 16, rose, roseR);
    addRing(model, Plane::facing, 12, rose, 0.55f * roseR);

    addRain(model, 110, -0.85f, 0.9f);

    addPhone(model, Plane::facing, { -0.95f, 0.2f, backZ + 0.05f }, 0.4f);
}

void buildCloset(WireModel& model)
{
    constexpr float frontZ = 0.05f;
    constexpr float railY = 0.85f;
    constexpr float railZ = -0.45f;
    addBox(model, { 0.0f, 0.15f, -0.45f }, { 2.6f, 2.1f, 1.0f });

    addLine(model, { -1.3f, railY, railZ }, { 1.3f, railY, railZ });

    constexpr float shoulderY = railY - 0.15f;
    const std::array<float, 5> hemY { -0.45f, -0.05f, -0.6f, 0.05f, -0.3f };
    // One garment per entry in hemY, spaced 0.5 apart. They are 0.48 across the sleeves, so
    // neighbours just miss each other; a sixth entry would hang beyond the right wall at 1.3.
    for (std::size_t i = 0; i < hemY.size(); ++i)
    {
        const float x = -1.0f + 0.5f * static_cast<float>(i);
        // The hook covers three quarters of a turn. It starts at the bottom of its circle, which
        // is exactly railY, where the hanger's tip is, and stays open on the lower left.
        addArc(model, Plane::facing, 6, { x, railY + 0.04f, railZ }, 0.04f, -1.5708f, halfTurn);
        addPolyline(model, { { x, railY, railZ }, { x - 0.19f, shoulderY, railZ }, { x + 0.19f, shoulderY, railZ } }, true);
        // Left open between the shoulders because the hanger's lower bar already draws that edge.
        addPolyline(model,
                    { { x - 0.19f, shoulderY, railZ },
                      { x - 0.24f, shoulderY - 0.25f, railZ },
                      { x - 0.17f, shoulderY - 0.27f, railZ },
                      { x - 0.15f, hemY[i], railZ },
                      { x + 0.15f, hemY[i], railZ },
                      { x + 0.17f, shoulderY - 0.27f, railZ },
                      { x + 0.24f, shoulderY - 0.25f, railZ },
                      { x + 0.19f, shoulderY, railZ } },
                    false);
    }

    // One louvred door panel still closed across the left half.
    constexpr float doorH = 2.0f;
    constexpr float doorW = 0.85f;
    // Puts the door's left edge on the closet wall at -1.3 and its right edge at -0.45.
    constexpr float doorX = -1.3f + doorW / 2.0f;
    addRect(model, Plane::facing, { doorX, floorY + doorH / 2.0f, frontZ }, doorW, doorH);
    // The slats divide the door's height of 2 into eight equal parts; 0 and 8 are left out because
    // they are the door's own edges.
    for (int i = 1; i <= 7; ++i)
    {
        const float y = floorY + 0.25f * static_cast<float>(i);
        addLine(model, { doorX - doorW / 2.0f + 0.06f, y, frontZ }, { doorX + doorW / 2.0f - 0.06f, y, frontZ });
    }
}

void buildPhoneUnderPillow(WireModel& model)
{
    for (int k = 0; k <= 5; ++k)
    {
        std::vector<Vec3> line;
        for (int i = 0; i <= 24; ++i)
        {
            const float x = -1.2f + 2.4f * static_cast<float>(i) / 24.0f;
            // A bell-shaped bump on a gentle ripple: the height averages -0.2 at x = 0 and falls
            // to about -0.42 at the ends. Adding k shifts the ripple from line to line so the
            // folds do not run parallel.
            const float y = 0.25f * std::exp(-1.5f * (x * x)) - 0.45f + 0.04f * std::sin(6.0f * x + static_cast<float>(k));
            line.push_back({ x, y, -0.7f + 0.28f * static_cast<float>(k) });
        }
        addPolyline(model, line, false);
    }

    addRect(model, Plane::floor, { 0.0f, -0.75f, 0.0f }, 2.6f, 1.7f);
    addRoundedRect(model, Plane::floor, { -0.7f, -0.5f, -0.3f }, 0.8f, 0.5f, 0.15f);
    // Shares the pillow's centre in x and z but lies lower, between the pillow at -0.5 and the
    // mattress at -0.75.
    addPhone(model, Plane::floor, { -0.7f, -0.62f, -0.3f }, 0.25f);
}

void buildGarageRehearsal(WireModel& model)
{
    constexpr float backZ = -1.2f;
    addBox(model, { 0.0f, 0.15f, -0.3f }, { 2.8f, 2.1f, 1.8f });

    // One column of ten rows draws the panels of the garage door, from the floor to y = 0.8.
    addGrid(model, Plane::facing, 1, 10, { 0.0f, -0.05f, backZ }, 1.9f, 1.7f);

    constexpr float carScale = 0.72f;
    // The height offset is multiplied by carScale, so the car keeps its relation to the floor at
    // any size: -0.9 + 0.84 * 0.72 is about -0.295.
    addCar(model, { -0.35f, floorY + 0.84f * carScale, -0.6f }, carScale);

    addSpeakerBox(model, { 0.95f, -0.55f, 0.15f }, 0.55f, 0.7f, 0.4f);
}

using SceneFunction = void (*)(WireModel&);

// The order is the slot numbering, so moving an entry changes which scene a slot shows. The size
// is fixed at ten and must be kept equal to the number of entries.
constexpr std::array<SceneFunction, 10> homeScenes { buildThroughTheWall,  buildUpstairsNeighbor, buildDownstairsParty,
                                                     buildLivingRoomStereo, buildKitchenRadio,    buildBathroomEcho,
                                                     buildShowerSpeaker,   buildCloset,          buildPhoneUnderPillow,
                                                     buildGarageRehearsal };
} // namespace

// The slot is used directly as the table index, so the caller must pass 0 to 9.
void buildHomeScene(int slot, WireModel& model)
{
    homeScenes[static_cast<std::size_t>(slot)](model);
}
