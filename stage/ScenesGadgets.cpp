/*
 * Draws ten audio gadgets, one per slot, as line models. buildGadgetScene picks a builder by
 * number and hands it the caller's WireModel, which the builder fills through the add helpers.
 * Nothing is kept between calls, so slots can be built in any order. In these scenes x runs to the
 * right, y up and z towards the viewer, with the ground at floorY. Builders mostly name a few key
 * heights and depths and derive other positions from them, so that touching parts stay together
 * when a size changes.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// Ground level for the scenes. A box standing on it is centred at (floorY + top) / 2 with height
// top - floorY: the television console with its top at -0.45 gets centre -0.675 and height 0.45.
constexpr float floorY = -0.9f;
// Pi in radians, rounded to four decimals. It overshoots by about 0.000007, so half arcs end a
// hair past their baseline, too little to see.
constexpr float halfTurn = 3.1416f;

// A second radius turns the ring into an ellipse, as for the earbud heads. Callers that leave it
// out hand -1 on to addArc.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    // Sweeping from 0 to kFullTurn brings the arc back to its start, which closes the ring.
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

// Sound arcs of the given radii facing the viewer, spreading to the right (side 1) or left (side -1).
void addSideArcs(WireModel& model, Vec3 centre, float side, std::initializer_list<float> radii, float halfSpan)
{
    // Angle 0 points right and half a turn points left, so each arc is centred on its own side.
    // With a halfSpan of 0.7 the right arc runs from -0.7 to 0.7 and the left from about 2.44 to
    // 3.84. A side of 0 counts as left.
    const float mid = side > 0.0f ? 0.0f : halfTurn;
    for (float r : radii)
        addArc(model, Plane::facing, 0, centre, r, mid - halfSpan, mid + halfSpan);
}

// A capsule speaker lying on its side, passive radiators at both ends.
void buildTinyBluetoothSpeaker(WireModel& model)
{
    constexpr float halfL = 0.75f, radius = 0.4f;
    // Raising the axis by one radius, to -0.5, rests the capsule on the floor: its lowest point is
    // -0.5 - 0.4 = -0.9.
    constexpr float axisY = floorY + radius;

    // Eight lengthwise lines an eighth of a turn apart suggest the round body. The loop stops at k
    // = 7 because k = 8 would repeat the first line; k = 6 is the line touching the floor.
    for (int k = 0; k < 8; ++k)
    {
        const float a = halfTurn * static_cast<float>(k) / 4.0f;
        const float y = axisY + radius * std::sin(a), z = radius * std::cos(a);
        addLine(model, { -halfL, y, z }, { halfL, y, z });
    }
    for (float x : { -halfL, halfL })
    {
        // Same radius and axis as the lengthwise lines, so their ends meet this ring. The smaller
        // ring inside it is the passive radiator.
        addRing(model, Plane::side, 24, { x, axisY, 0.0f }, radius);
        addRing(model, Plane::side, 16, { x, axisY, 0.0f }, 0.25f);
    }

    constexpr float buttonLift = 0.16f;
    // Finds the depth of the curved surface at the height of the buttons, so that they sit on the
    // body: sqrt(0.16 - 0.0256) is about 0.367. buttonLift must not exceed radius, or the root has
    // no real value.
    const float buttonZ = std::sqrt(radius * radius - buttonLift * buttonLift);
    for (float x : { -0.18f, 0.0f, 0.18f })
        addRing(model, Plane::facing, 8, { x, axisY + buttonLift, buttonZ }, 0.05f);

    // The carrying handle is half an ellipse, 0.35 to either side and 0.18 high, springing from
    // the top line of the capsule.
    addArc(model, Plane::facing, 12, { 0.0f, axisY + radius, 0.0f }, 0.35f, 0.0f, halfTurn, 0.18f);

    for (float side : { -1.0f, 1.0f })
        addSideArcs(model, { side * halfL, axisY, 0.0f }, side, { 0.3f, 0.45f, 0.6f }, 0.7f);
}

void buildPhoneOnTheTable(WireModel& model)
{
    constexpr float tableTop = -0.6f, tableThickness = 0.07f;
    // The box is centred half a thickness below tableTop, so its upper face lies exactly at that
    // height and the phone can be placed from it.
    addBox(model, { 0.0f, tableTop - tableThickness / 2.0f, 0.0f }, { 2.8f, tableThickness, 1.7f });

    constexpr float phoneScale = 1.2f;
    // The phone's reference height is 0.06 scaled units above the table, here -0.6 + 0.072 =
    // -0.528. The screen and the slots are both placed from this point.
    const Vec3 phone { 0.0f, tableTop + 0.06f * phoneScale, 0.05f };
    addPhone(model, Plane::floor, phone, phoneScale);

    // A music player on the screen: cover, title lines, progress bar, play button.
    const float screenY = phone.y + 0.006f;
    // The phone lies flat, so the player is laid out in x and z at a fixed height just above it.
    // These offsets are not multiplied by phoneScale and need adjusting by hand if the scale
    // changes. The cover ends at x = -0.2, leaving the right part free for the lines from x = 0.
    addRect(model, Plane::floor, { -0.4f, screenY, phone.z }, 0.4f, 0.4f);
    addLine(model, { 0.0f, screenY, phone.z - 0.15f }, { 0.55f, screenY, phone.z - 0.15f });
    addLine(model, { 0.0f, screenY, phone.z - 0.07f }, { 0.35f, screenY, phone.z - 0.07f });
    addLine(model, { 0.0f, screenY, phone.z + 0.06f }, { 0.6f, screenY, phone.z + 0.06f });
    // The final true closes the three points into a triangle pointing right, its tip midway
    // between the other two in z.
    addPolyline(model,
                { { 0.22f, screenY, phone.z + 0.12f }, { 0.22f, screenY, phone.z + 0.26f },
                  { 0.34f, screenY, phone.z + 0.19f } },
                true);

    // Speaker slots along the phone's bottom end.
    const float endX = phone.x + 0.8f * phoneScale;
    // Halfway between the phone's reference height and the table top: -0.528 - 0.036 = -0.564.
    const float slotY = phone.y - 0.03f * phoneScale;
    for (int k = 0; k < 6; ++k)
    {
        const float z = phone.z - 0.2f + 0.08f * static_cast<float>(k);
        addLine(model, { endX, slotY, z }, { endX, slotY, z + 0.05f });
    }
}

void buildLaptopSpeakers(WireModel& model)
{
    constexpr float halfW = 1.0f, baseY = -0.8f, baseH = 0.07f, hingeZ = -0.3f, baseDepth = 1.2f;
    // baseY is the middle of the base, not its underside, so half the thickness is added to reach
    // the surface that carries the keys: -0.8 + 0.035 = -0.765.
    const float deckY = baseY + baseH / 2.0f;
    // The base starts at the hinge and extends only towards the viewer, from z = -0.3 to 0.9, so
    // its centre is half a depth in front of the hinge.
    const float baseZ = hingeZ + baseDepth / 2.0f;
    addBox(model, { 0.0f, baseY, baseZ }, { 2.0f * halfW, baseH, baseDepth });
    for (float side : { -1.0f, 1.0f })
        for (int k = 0; k < 6; ++k)
        {
            // Six slits run from z = -0.15 to 0.25 on each side. They start at 0.8 from the
            // middle, just outside the keyboard, which is 0.75 wide on either side.
            const float z = hingeZ + 0.15f + 0.08f * static_cast<float>(k);
            addLine(model, { side * 0.8f, deckY, z }, { side * 0.94f, deckY, z });
        }
    addRect(model, Plane::floor, { 0.0f, deckY, hingeZ + 0.95f }, 0.5f, 0.3f);

    // The lid leans back from the hinge; points on it are hinge + u across + v up its face.
    const Vec3 lidUp { 0.0f, 1.2f, -0.32f };
    // Here u is a distance in scene units but v is a fraction of the lid's height: v = 1 gives y =
    // -0.765 + 1.2 = 0.435 and z = -0.3 - 0.32 = -0.62. The out argument shifts a point along z,
    // not at right angles to the leaning face.
    auto onLid = [&](float u, float v, float out)
    { return Vec3 { u, deckY + lidUp.y * v, hingeZ + lidUp.z * v + out }; };
    // Negative, so that the second outline falls behind the first and becomes the back of the lid.
    constexpr float lidThickness = -0.04f;
    for (float out : { 0.0f, lidThickness })
        addPolyline(model, { onLid(-halfW, 0.0f, out), onLid(halfW, 0.0f, out), onLid(halfW, 1.0f, out), onLid(-halfW, 1.0f, out) },
                    true);
    // Only the two upper corners are joined front to back; the lower ones lie at the hinge.
    for (float u : { -halfW, halfW })
        addLine(model, onLid(u, 1.0f, 0.0f), onLid(u, 1.0f, lidThickness));

    // Used both as a distance across and as a fraction of the height, so the margin is 0.08 at the
    // sides and 0.08 * 1.2 = 0.096 at the top and bottom.
    constexpr float inset = 0.08f;
    addPolyline(model,
                { onLid(-halfW + inset, inset, 0.0f), onLid(halfW - inset, inset, 0.0f), onLid(halfW - inset, 1.0f - inset, 0.0f),
                  onLid(-halfW + inset, 1.0f - inset, 0.0f) },
                true);
    std::vector<Vec3> wave;
    // Counting up to and including 20 gives 21 points and takes the wave all the way from u = -0.7
    // to 0.7.
    for (int i = 0; i <= 20; ++i)
    {
        const float t = static_cast<float>(i) / 20.0f;
        // Zero at both ends and 1 in the middle, so the wave grows out of its centre line and dies
        // back into it. Since the swing is at most 0.25 around 0.5, the curve stays inside the
        // screen border.
        const float envelope = std::sin(halfTurn * t);
        wave.push_back(onLid(-0.7f + 1.4f * t, 0.5f + 0.25f * envelope * std::sin(19.0f * t), 0.0f));
    }
    addPolyline(model, wave, false);

    // The keys cover z from -0.13 to 0.37, between the hinge at -0.3 and the touchpad, which
    // begins at 0.5.
    addGrid(model, Plane::floor, 12, 4, { 0.0f, deckY, hingeZ + 0.42f }, 1.5f, 0.5f);
}

void buildLivingRoomTv(WireModel& model)
{
    constexpr float ceilingY = 0.95f;
    addBox(model, { 0.0f, (floorY + ceilingY) / 2.0f, -0.35f }, { 2.8f, ceilingY - floorY, 1.9f });

    constexpr float consoleTop = -0.45f, tvZ = -1.05f, tvH = 0.95f;
    // The screen's lower edge hangs 0.15 above the console; half its height is added because the
    // position given is its centre.
    addScreen(model, { 0.0f, consoleTop + 0.15f + tvH / 2.0f, tvZ }, 1.7f, tvH);
    addBox(model, { 0.0f, (floorY + consoleTop) / 2.0f, tvZ }, { 1.3f, consoleTop - floorY, 0.45f });

    // The sofa in the middle of the room faces the screen: its outline of back and arms, extruded front to back.
    constexpr float sofaHalfW = 1.0f, armInner = 0.82f, armTop = -0.56f, backTop = -0.36f, seatY = -0.68f;
    constexpr float sofaHalfDepth = 0.3f;
    // The outline holds x and y pairs and is swept by the half depth to both sides of z = 0, so
    // the sofa is 0.6 deep.
    addExtrusion(model,
                 { { -sofaHalfW, floorY }, { sofaHalfW, floorY }, { sofaHalfW, armTop }, { armInner, armTop },
                   { armInner, backTop }, { -armInner, backTop }, { -armInner, armTop }, { -sofaHalfW, armTop } },
                 sofaHalfDepth);
    // The seat edge is drawn at the far side, towards the television, because the sofa has its
    // back to the viewer.
    addLine(model, { -armInner, seatY, -sofaHalfDepth }, { armInner, seatY, -sofaHalfDepth });
}

void buildCrtTv(WireModel& model)
{
    constexpr float cabinetBottom = -0.75f, cabinetTop = 0.55f, front = 0.4f, depth = 1.0f;
    // Stepping back half a depth from front puts the near face exactly at z = 0.4, where the
    // screen, knobs and slits are drawn.
    addBox(model, { 0.0f, (cabinetBottom + cabinetTop) / 2.0f, front - depth / 2.0f },
           { 1.8f, cabinetTop - cabinetBottom, depth });

    // Moved left to leave a control strip: the outer frame ends at x = 0.3 and the larger knob
    // starts at 0.5.
    const Vec3 screen { -0.25f, -0.08f, front };
    addRoundedRect(model, Plane::facing, screen, 1.1f, 0.88f, 0.16f);
    // A slightly smaller outline 0.03 nearer the viewer makes the glass appear to bulge.
    addRoundedRect(model, Plane::facing, { screen.x, screen.y, front + 0.03f }, 1.0f, 0.78f, 0.14f);

    constexpr float knobX = 0.6f;
    // Each pair is a knob's height and radius. The pointer's direction (0.6, 0.8) has length 1, so
    // multiplying it by r ends the pointer exactly on the rim.
    for (auto [y, r] : { std::pair { 0.26f, 0.1f }, { -0.02f, 0.08f } })
    {
        addRing(model, Plane::facing, 12, { knobX, y, front }, r);
        addLine(model, { knobX, y, front }, { knobX + 0.6f * r, y + 0.8f * r, front });
    }

    for (int k = 0; k < 5; ++k)
    {
        const float y = -0.25f - 0.07f * static_cast<float>(k);
        addLine(model, { 0.45f, y, front }, { 0.75f, y, front });
    }

    // Both rods start from this one point on the cabinet's top, inside the small half-round base.
    const Vec3 antennaBase { 0.0f, cabinetTop, -0.1f };
    addArc(model, Plane::facing, 8, antennaBase, 0.12f, 0.0f, halfTurn);
    addLine(model, antennaBase, { -0.55f, 1.2f, -0.2f });
    addLine(model, antennaBase, { 0.5f, 1.22f, -0.05f });

    // The legs splay because x and z grow by a tenth on the way down: a leg at x = 0.75 meets the
    // floor at 0.825.
    for (auto [x, z] : { std::pair { -0.75f, -0.5f }, { 0.75f, -0.5f }, { -0.75f, 0.3f }, { 0.75f, 0.3f } })
        addLine(model, { x, cabinetBottom, z }, { x * 1.1f, floorY, z * 1.1f });
}

void buildLeakingHeadphones(WireModel& model)
{
    // The band's two arcs end at bandY, -0.12, and the cups reach up to -0.11, so the band runs
    // just into them. Changing cupY or the cup height calls for a matching bandY.
    constexpr float bandY = -0.12f, cupX = 0.86f, cupY = -0.42f;
    for (float r : { 0.82f, 0.74f })
        addArc(model, Plane::facing, 24, { 0.0f, bandY, 0.0f }, r, 0.0f, halfTurn);

    for (float side : { -1.0f, 1.0f })
    {
        addRoundedRect(model, Plane::facing, { side * cupX, cupY, 0.0f }, 0.3f, 0.62f, 0.13f);
        // The cushion spans 0.60 to 0.72 from the middle and overlaps the inner edge of the cup at
        // 0.71.
        addRoundedRect(model, Plane::facing, { side * (cupX - 0.2f), cupY, 0.0f }, 0.12f, 0.5f, 0.05f);
    }

    // The smallest arc, 0.28, is wider than half a cup, 0.15, so the sound begins outside the
    // outline.
    for (float side : { -1.0f, 1.0f })
        addSideArcs(model, { side * cupX, cupY, 0.0f }, side, { 0.28f, 0.4f, 0.52f }, 0.6f);
}

// One earbud: round head with its mesh facing inwards, stem hanging down and slightly out.
void addEarbud(WireModel& model, float x, float outwards)
{
    constexpr float headY = 0.45f, z = 0.1f, headR = 0.24f, headR2 = 0.29f;
    constexpr float stemHalfW = 0.055f, stemBottom = -0.55f, stemTilt = 0.07f;
    // This front outline and the side ring below share headR2 as their upright radius, so they
    // meet at the top and bottom and read as one rounded head.
    addRing(model, Plane::facing, 16, { x, headY, z }, headR, headR2);
    addRing(model, Plane::side, 12, { x, headY, z }, 0.17f, headR2);
    // Subtracting outwards moves the mesh towards the middle of the scene for either bud.
    addRing(model, Plane::facing, 8, { x - outwards * 0.1f, headY + 0.05f, z + 0.01f }, 0.08f);

    // headR is smaller than the upright radius headR2, so the stem starts at 0.21, inside the
    // head, whose lowest point is 0.16. This leaves no gap at the join.
    const float stemTop = headY - headR;
    for (float edge : { -stemHalfW, stemHalfW })
        addLine(model, { x + edge, stemTop, z }, { x + edge + outwards * stemTilt, stemBottom, z });
    // The ring is centred on the tilted lower end and as wide as the stem, so it closes both
    // edges.
    addRing(model, Plane::floor, 8, { x + outwards * stemTilt, stemBottom, z }, stemHalfW);
}

void buildSomeonesAirPods(WireModel& model)
{
    constexpr float budX = 0.72f;
    // The sign of the last argument must match the side the bud is on, or its mesh would face
    // outwards and its stem tilt inwards.
    addEarbud(model, -budX, -1.0f);
    addEarbud(model, budX, 1.0f);

    const Vec3 caseFront { 0.0f, -0.5f, 0.3f };
    constexpr float caseW = 0.95f, caseH = 0.72f, caseR = 0.24f, caseDepth = 0.38f;
    addRoundedRect(model, Plane::facing, caseFront, caseW, caseH, caseR);
    addRoundedRect(model, Plane::facing, { caseFront.x, caseFront.y, caseFront.z - caseDepth }, caseW, caseH, caseR);
    // Joins the front and back outlines at their widest points, halfway up, where the sides are
    // straight.
    for (float side : { -1.0f, 1.0f })
        addLine(model, { side * caseW / 2.0f, caseFront.y, caseFront.z }, { side * caseW / 2.0f, caseFront.y, caseFront.z - caseDepth });

    // The lid seam crosses the upper rounded corners, so it ends where it meets their arcs.
    constexpr float lidSeamY = -0.3f;
    // Height of the seam relative to the centre of the upper corner arcs: that centre is at -0.5 +
    // 0.36 - 0.24 = -0.38, so the result is 0.08, positive when the seam is above it. The next
    // formula holds only for offsets from 0 up to caseR.
    const float seamBelowCornerCentre = lidSeamY - (caseFront.y + caseH / 2.0f - caseR);
    // The corner centre lies 0.475 - 0.24 = 0.235 from the middle, and the circle adds sqrt(0.0576
    // - 0.0064), about 0.226, giving a half width of 0.461.
    const float seamHalfW = caseW / 2.0f - caseR + std::sqrt(caseR * caseR - seamBelowCornerCentre * seamBelowCornerCentre);
    addLine(model, { -seamHalfW, lidSeamY, caseFront.z }, { seamHalfW, lidSeamY, caseFront.z });
    addRing(model, Plane::facing, 6, { 0.0f, lidSeamY - 0.1f, caseFront.z }, 0.02f);
}

// A fabric cylinder: the weave drawn as close horizontal rings crossed by a few seams, the light ring on top.
void buildSmartSpeakerInTheCorner(WireModel& model)
{
    constexpr float radius = 0.52f, topY = 0.42f, bottomY = -0.86f;
    constexpr int weaveRings = 9;
    for (int k = 0; k < weaveRings; ++k)
    {
        // Dividing by weaveRings - 1 puts the first ring at bottomY and the last at topY - 0.06,
        // about 0.15 apart. weaveRings must therefore be at least 2.
        const float y = bottomY + (topY - 0.06f - bottomY) * static_cast<float>(k) / static_cast<float>(weaveRings - 1);
        // Only the lowest ring is narrowed, to about 0.48, which rounds off the foot.
        const float shoulder = (k == 0) ? 0.92f : 1.0f;
        addRing(model, Plane::floor, 20, { 0.0f, y, 0.0f }, radius * shoulder);
    }
    for (int k = 0; k < 8; ++k)
    {
        const float a = halfTurn * static_cast<float>(k) / 4.0f;
        const float x = radius * std::cos(a), z = radius * std::sin(a);
        // The seams start above the narrowed foot ring, where the body already has its full
        // radius, and end at the last weave ring.
        addLine(model, { x, bottomY + 0.12f, z }, { x, topY - 0.06f, z });
    }
    addRing(model, Plane::floor, 20, { 0.0f, topY, 0.0f }, radius - 0.03f);
    addRing(model, Plane::floor, 20, { 0.0f, topY, 0.0f }, radius - 0.12f);

    // Both sets spread from the cylinder's axis, and even the smallest radius, 0.75, clears the
    // body's 0.52.
    for (float side : { -1.0f, 1.0f })
        addSideArcs(model, { 0.0f, -0.2f, 0.0f }, side, { 0.75f, 0.95f, 1.15f }, 0.6f);
}

void buildBlownSpeaker(WireModel& model)
{
    constexpr float cabinetTop = 0.6f, front = 0.35f, depth = 0.8f, halfW = 0.65f;
    addBox(model, { 0.0f, (floorY + cabinetTop) / 2.0f, front - depth / 2.0f },
           { 2.0f * halfW, cabinetTop - floorY, depth });

    const Vec3 cone { 0.0f, -0.38f, front };
    constexpr float coneR = 0.42f, capR = 0.15f;
    addRing(model, Plane::facing, 28, cone, 0.48f);
    addRing(model, Plane::facing, 24, cone, coneR);
    addRing(model, Plane::facing, 12, { cone.x, cone.y, front + 0.02f }, capR);
    for (int k = 0; k < 8; ++k)
    {
        // The added 0.2 turns the folds off the horizontal and vertical axes.
        const float a = halfTurn * static_cast<float>(k) / 4.0f + 0.2f;
        const float c = std::cos(a), s = std::sin(a);
        addLine(model, { cone.x + capR * c, cone.y + capR * s, front }, { cone.x + coneR * c, cone.y + coneR * s, front });
    }

    // Cracks running jagged from the dust cap out to the rim.
    auto crack = [&](std::initializer_list<Vec2> offsets)
    {
        std::vector<Vec3> points;
        // Offsets are measured from the cone's centre, and the points sit 0.005 in front of it to
        // stay apart from the cone's own lines. The first offset of a crack should be about capR
        // long and the last at least coneR: (0.1, 0.11) is 0.149 from the centre and (0.24, 0.4)
        // is 0.466.
        for (Vec2 p : offsets)
            points.push_back({ cone.x + p.x, cone.y + p.y, front + 0.005f });
        addPolyline(model, points, false);
    };
    crack({ { 0.1f, 0.11f }, { 0.17f, 0.2f }, { 0.14f, 0.26f }, { 0.24f, 0.33f }, { 0.24f, 0.4f } });
    crack({ { -0.14f, 0.05f }, { -0.22f, 0.02f }, { -0.26f, 0.1f }, { -0.35f, 0.08f }, { -0.4f, 0.14f } });
    crack({ { 0.02f, -0.15f }, { -0.06f, -0.22f }, { 0.0f, -0.3f }, { -0.08f, -0.37f }, { -0.06f, -0.42f } });

    const Vec3 tweeter { 0.0f, 0.32f, front };
    addRing(model, Plane::facing, 12, tweeter, 0.11f);
    addRing(model, Plane::facing, 8, tweeter, 0.045f);

    // Rattle: zigzags shaking along both sides and a few marks over the top.
    for (float side : { -1.0f, 1.0f })
    {
        std::vector<Vec3> zigzag;
        for (int i = 0; i <= 8; ++i)
        {
            // Even points lie 0.14 outside the cabinet and odd ones 0.21, so the line swings
            // between 0.79 and 0.86 from the middle.
            const float x = side * (halfW + 0.14f + ((i % 2 == 0) ? 0.0f : 0.07f));
            zigzag.push_back({ x, -0.6f + 0.11f * static_cast<float>(i), front });
        }
        addPolyline(model, zigzag, false);
    }
    for (float x : { -0.3f, 0.0f, 0.3f })
        addLine(model, { x - 0.05f, cabinetTop + 0.1f, front - 0.2f }, { x + 0.05f, cabinetTop + 0.2f, front - 0.2f });
}

// A wind-up-style robot with a speaker in its chest.
void buildBatteryToy(WireModel& model)
{
    constexpr float bodyTop = 0.0f, bodyHalfW = 0.45f, front = 0.25f;
    // Here front is half the depth, since the body is centred on z = 0; its near face carries the
    // speaker and buttons.
    addBox(model, { 0.0f, (floorY + bodyTop) / 2.0f, 0.0f }, { 2.0f * bodyHalfW, bodyTop - floorY, 2.0f * front });

    const Vec3 speaker { 0.0f, -0.35f, front };
    addRing(model, Plane::facing, 16, speaker, 0.2f);
    addRing(model, Plane::facing, 10, speaker, 0.09f);

    for (float x : { -0.2f, 0.0f, 0.2f })
        addRing(model, Plane::facing, 8, { x, -0.72f, front }, 0.05f);

    constexpr float headBottom = 0.04f, headH = 0.46f, headFront = 0.21f;
    // Starts 0.04 above the body, leaving a narrow gap for the neck.
    addBox(model, { 0.0f, headBottom + headH / 2.0f, 0.0f }, { 0.62f, headH, 2.0f * headFront });
    for (float x : { -0.15f, 0.15f })
        addRing(model, Plane::facing, 10, { x, 0.33f, headFront }, 0.08f);
    addLine(model, { -0.15f, 0.14f, headFront }, { 0.15f, 0.14f, headFront });

    const float headTop = headBottom + headH;
    for (float side : { -1.0f, 1.0f })
    {
        const Vec3 tip { side * 0.32f, 0.86f, 0.0f };
        addLine(model, { side * 0.14f, headTop, 0.0f }, tip);
        // The ball's centre is 0.04 above the tip and its radius is 0.05, so the rod ends just
        // inside it.
        addRing(model, Plane::facing, 8, { tip.x, tip.y + 0.04f, 0.0f }, 0.05f);
    }

    for (float side : { -1.0f, 1.0f })
    {
        const Vec3 hand { side * 0.78f, -0.62f, 0.0f };
        addPolyline(model, { { side * bodyHalfW, -0.15f, 0.0f }, { side * 0.78f, -0.32f, 0.0f }, hand }, false);
        // Lowering the centre by exactly one radius makes the arm end at the top of the hand.
        addRing(model, Plane::facing, 8, { hand.x, hand.y - 0.07f, 0.0f }, 0.07f);
    }
}
} // namespace

// Slots 0 to 9 select a gadget; for another number the model is left as it was. The order of the
// cases is the slot numbering, and the model is not cleared here before drawing.
void buildGadgetScene(int slot, WireModel& model)
{
    switch (slot)
    {
        case 0: buildTinyBluetoothSpeaker(model); break;
        case 1: buildPhoneOnTheTable(model); break;
        case 2: buildLaptopSpeakers(model); break;
        case 3: buildLivingRoomTv(model); break;
        case 4: buildCrtTv(model); break;
        case 5: buildLeakingHeadphones(model); break;
        case 6: buildSomeonesAirPods(model); break;
        case 7: buildSmartSpeakerInTheCorner(model); break;
        case 8: buildBlownSpeaker(model); break;
        case 9: buildBatteryToy(model); break;
        default: break;
    }
}
