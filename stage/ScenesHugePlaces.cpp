/*
 * Draws ten large venues, from a stadium to a car park, as line models. buildHugePlaceScene
 * selects one builder by slot and passes the caller's WireModel through to it. Halls and churches
 * are outlines in x and y swept by a half depth to both sides of z = 0, while other places start
 * from boxes or stacked rings. Details such as doors, windows and boards are then placed on faces
 * whose positions follow from those first shapes, so a change in the shell must be carried through
 * to them.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr float floorY = -0.9f;
constexpr float halfTurn = 3.1416f;

// With one radius this draws a circle. With two, r is the half width in x and r2 the half depth in
// z when the ring lies in the floor plane, which gives the oval tiers.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

void buildPackedStadium(WireModel& model)
{
    // Height of one ring of seats with its half width and half depth.
    struct Tier
    {
        float y, rx, rz;
    };
    // The rings widen as they rise, which makes the bowl. The lowest and highest are repeated as
    // plain numbers in the loop below, so change them in both places.
    for (Tier tier : { Tier { -0.9f, 0.95f, 0.6f }, Tier { -0.6f, 1.15f, 0.75f }, Tier { -0.3f, 1.32f, 0.88f },
                       Tier { 0.0f, 1.45f, 0.98f } })
        addRing(model, Plane::floor, 48, { 0.0f, tier.y, 0.0f }, tier.rx, tier.rz);

    for (int k = 0; k < 16; ++k)
    {
        // Sixteen steps of an eighth of half a turn go once round the bowl without repeating the
        // first line.
        const float theta = halfTurn * static_cast<float>(k) / 8.0f;
        const float c = std::cos(theta), s = std::sin(theta);
        // Using the same angle on the lowest and highest oval joins matching points with a
        // straight aisle. The two middle rings bulge slightly outside it: at y = -0.6 the line is
        // at 1.117 in x and the ring at 1.15.
        addLine(model, { 0.95f * c, -0.9f, 0.6f * s }, { 1.45f * c, 0.0f, 0.98f * s });
    }

    addRect(model, Plane::floor, { 0.0f, -0.9f, 0.0f }, 1.1f, 0.6f);
    addLine(model, { 0.0f, -0.9f, -0.3f }, { 0.0f, -0.9f, 0.3f });
    // The stage stands on the left end of the pitch, from the floor to y = -0.6.
    addBox(model, { -0.62f, -0.75f, 0.0f }, { 0.22f, 0.3f, 0.5f });

    for (auto [x, z] : { std::pair { -1.3f, -0.8f }, { -1.3f, 0.8f }, { 1.3f, -0.8f }, { 1.3f, 0.8f } })
    {
        // The masts lean outwards by a twentieth, from x = 1.3 to 1.365. They end at 0.75, just
        // inside the lamp panel, whose lower edge is 0.74.
        addLine(model, { x, 0.0f, z }, { 1.05f * x, 0.75f, 1.05f * z });
        addRect(model, Plane::facing, { 1.05f * x, 0.8f, 1.05f * z }, 0.22f, 0.12f);
    }
}

// Tiered bowl under a dome, the scoreboard hanging from its crown over a basketball court.
void buildIndoorArena(WireModel& model)
{
    constexpr float domeBaseY = -0.34f;
    constexpr float domeRise = 1.2f;
    constexpr float domeTopY = domeBaseY + domeRise;

    struct Tier
    {
        float y, rx, rz;
    };
    // The top tier has the radii 1.34 and 0.92, the same as the two dome arches, so the dome
    // springs from its rim.
    for (Tier tier : { Tier { floorY, 1.0f, 0.66f }, Tier { -0.62f, 1.18f, 0.8f }, Tier { domeBaseY, 1.34f, 0.92f } })
        addRing(model, Plane::floor, 40, { 0.0f, tier.y, 0.0f }, tier.rx, tier.rz);

    const Vec3 domeCentre { 0.0f, domeBaseY, 0.0f };
    // Two half ellipses at right angles share domeRise as their height and therefore cross at the
    // crown, domeTopY = 0.86.
    addArc(model, Plane::facing, 24, domeCentre, 1.34f, 0.0f, halfTurn, domeRise);
    addArc(model, Plane::side, 20, domeCentre, 0.92f, 0.0f, halfTurn, domeRise);
    constexpr float crownAngle = 1.0f;
    // Taking height and radii from the same angle keeps the ring on both arches: at 1 radian it
    // lies at y = 0.67 with radii of about 0.72 and 0.50.
    addRing(model, Plane::floor, 28, { 0.0f, domeBaseY + domeRise * std::sin(crownAngle), 0.0f },
            1.34f * std::cos(crownAngle), 0.92f * std::cos(crownAngle));

    constexpr float boardY = 0.5f;
    // The cable ends at the top of the scoreboard: 0.14 is half of the box height 0.28.
    addLine(model, { 0.0f, domeTopY, 0.0f }, { 0.0f, boardY + 0.14f, 0.0f });
    addBox(model, { 0.0f, boardY, 0.0f }, { 0.46f, 0.28f, 0.46f });
    // 0.23 is half the box depth, which puts the display on the side facing the viewer.
    addRect(model, Plane::facing, { 0.0f, boardY, 0.23f }, 0.36f, 0.18f);

    addRect(model, Plane::floor, { 0.0f, floorY, 0.0f }, 1.1f, 0.6f);
    addLine(model, { 0.0f, floorY, -0.3f }, { 0.0f, floorY, 0.3f });
    addRing(model, Plane::floor, 12, { 0.0f, floorY, 0.0f }, 0.1f);
    // The outer edges of these areas fall at 0.55, the ends of the 1.1 long court.
    for (float x : { -0.45f, 0.45f })
        addRect(model, Plane::floor, { x, floorY, 0.0f }, 0.2f, 0.24f);
}

void buildOpenAirFestival(WireModel& model)
{
    constexpr float deckTop = -0.5f;
    constexpr float trussZ = -0.55f;
    constexpr float trussX = 1.2f;
    constexpr float trussTop = 1.05f;

    // The deck's front edge is at -0.95 + 0.45 = -0.5, so the truss at -0.55 stands just behind
    // it.
    addBox(model, { 0.0f, (floorY + deckTop) / 2.0f, -0.95f }, { 2.8f, deckTop - floorY, 0.9f });
    // Left open at the bottom, where the deck closes the frame.
    addPolyline(model,
                { { -trussX, deckTop, trussZ }, { -trussX, trussTop, trussZ }, { trussX, trussTop, trussZ },
                  { trussX, deckTop, trussZ } },
                false);

    constexpr float speakerH = 0.95f;
    // Half the speaker height above deckTop stands the stacks on the deck. Their outer edges, at
    // 1.16, fit inside the truss at 1.2.
    for (float x : { -0.95f, 0.95f })
        addSpeakerBox(model, { x, deckTop + speakerH / 2.0f, -0.8f }, 0.42f, speakerH, 0.42f);

    addCrowd(model, 7, 0.2f, 0.55f);
    // The row nearer the viewer is drawn larger and with one figure fewer.
    addCrowd(model, 6, 0.8f, 0.62f);
}

void buildNeighborhoodChurch(WireModel& model)
{
    constexpr float front = 0.6f, halfW = 0.95f, eavesY = 0.1f, apexY = 0.8f;

    // The last argument is a half depth, so the near wall lies at z = front. The cross, door and
    // window use the same z to stay on it.
    addExtrusion(model, { { -halfW, floorY }, { halfW, floorY }, { halfW, eavesY }, { 0.0f, apexY }, { -halfW, eavesY } },
                 front);

    addLine(model, { 0.0f, apexY, front }, { 0.0f, 1.25f, front });
    addLine(model, { -0.15f, 1.1f, front }, { 0.15f, 1.1f, front });

    constexpr float doorHalfW = 0.24f;
    constexpr float springY = -0.4f;
    addLine(model, { doorHalfW, floorY, front }, { doorHalfW, springY, front });
    // Runs from the right jamb over the top to the left one, so its ends meet the two upright
    // lines.
    addArc(model, Plane::facing, 10, { 0.0f, springY, front }, doorHalfW, 0.0f, halfTurn);
    addLine(model, { -doorHalfW, springY, front }, { -doorHalfW, floorY, front });
    // The gap between the door leaves goes up to the top of the round arch, -0.4 + 0.24 = -0.16.
    addLine(model, { 0.0f, floorY, front }, { 0.0f, springY + doorHalfW, front });

    const Vec3 rose { 0.0f, 0.25f, front };
    constexpr float roseR = 0.23f, hubR = 0.08f;
    addRing(model, Plane::facing, 20, rose, roseR);
    addRing(model, Plane::facing, 10, rose, hubR);
    for (int k = 0; k < 8; ++k)
    {
        const float a = halfTurn * static_cast<float>(k) / 4.0f;
        const float c = std::cos(a), s = std::sin(a);
        // Spokes run from hub to rim, leaving the hub empty.
        addLine(model, { rose.x + hubR * c, rose.y + hubR * s, front }, { rose.x + roseR * c, rose.y + roseR * s, front });
    }
}

// A Gothic front: tall nave gable, receding pointed portal, rose window, two spired towers.
void buildStoneCathedral(WireModel& model)
{
    constexpr float front = 0.7f;
    constexpr float apexY = 0.8f;

    addExtrusion(model, { { -0.58f, floorY }, { 0.58f, floorY }, { 0.58f, 0.3f }, { 0.0f, apexY }, { -0.58f, 0.3f } },
                 front);

    addLine(model, { 0.0f, apexY, front }, { 0.0f, 1.2f, front });
    addLine(model, { -0.12f, 1.08f, front }, { 0.12f, 1.08f, front });

    // Each pointed arch is two arcs of radius 2w struck from the opposite springing point.
    constexpr float springY = -0.45f;
    constexpr float sixthTurn = halfTurn / 3.0f;
    // Three nested arches, widest first, give the portal its depth although they share one z.
    for (float w : { 0.28f, 0.22f, 0.16f })
    {
        addLine(model, { -w, floorY, front }, { -w, springY, front });
        // Starts at the left jamb, w - 2w = -w, and climbs to x = 0, because cos of 120 degrees is
        // -0.5. For w = 0.28 the point is 0.56 * 0.866 = 0.485 above springY, at about 0.035.
        addArc(model, Plane::facing, 8, { w, springY, front }, 2.0f * w, halfTurn, halfTurn - sixthTurn);
        // Starts at 60 degrees from the other springing point, which is the same tip, and comes
        // down to the right jamb. Both arcs need the radius 2w to meet there.
        addArc(model, Plane::facing, 8, { -w, springY, front }, 2.0f * w, sixthTurn, 0.0f);
        addLine(model, { w, springY, front }, { w, floorY, front });
    }

    const Vec3 rose { 0.0f, 0.3f, front };
    constexpr float roseR = 0.2f, hubR = 0.08f;
    addRing(model, Plane::facing, 24, rose, roseR);
    addRing(model, Plane::facing, 12, rose, hubR);
    for (int k = 0; k < 12; ++k)
    {
        const float a = halfTurn * static_cast<float>(k) / 6.0f;
        const float c = std::cos(a), s = std::sin(a);
        addLine(model, { rose.x + hubR * c, rose.y + hubR * s, front }, { rose.x + roseR * c, rose.y + roseR * s, front });
    }

    // The towers start at 0.88 - 0.28 = 0.60 from the middle, just clear of the nave's half width
    // of 0.58, and their fronts at 0.68 stand slightly behind the nave's 0.7.
    constexpr float towerW = 0.56f, towerTop = 0.9f, spireTop = 1.22f, towerZ = 0.4f;
    for (float x : { -0.88f, 0.88f })
    {
        addBox(model, { x, (floorY + towerTop) / 2.0f, towerZ }, { towerW, towerTop - floorY, towerW });
        // The sign pairs name the four corners of the tower's roof; the lines from them meet in
        // one point above its centre.
        for (auto [dx, dz] : { std::pair { -1.0f, -1.0f }, { 1.0f, -1.0f }, { -1.0f, 1.0f }, { 1.0f, 1.0f } })
            addLine(model, { x + dx * towerW / 2.0f, towerTop, towerZ + dz * towerW / 2.0f }, { x, spireTop, towerZ });
        addRect(model, Plane::facing, { x, 0.55f, towerZ + towerW / 2.0f }, 0.16f, 0.3f);
    }
}

// Barrel-vaulted hall over a court drawn end-on, so the backboard faces us.
void buildSchoolGym(WireModel& model)
{
    constexpr float wallTopY = 0.35f, vaultRise = 0.45f, hallHalfW = 1.4f;
    // The outline begins with the floor from left to right, so the vault has to be added from
    // right to left. In another order the walls would cross.
    std::vector<Vec2> hall { { -hallHalfW, floorY }, { hallHalfW, floorY } };
    for (int k = 0; k <= 8; ++k)
    {
        const float a = halfTurn * static_cast<float>(k) / 8.0f;
        // k = 0 gives the right wall top (1.4, 0.35), k = 4 the crown (0, 0.8) and k = 8 the left
        // wall top.
        hall.push_back({ hallHalfW * std::cos(a), wallTopY + vaultRise * std::sin(a) });
    }
    addExtrusion(model, hall, 0.95f);

    constexpr float courtHalfL = 0.85f;
    addRect(model, Plane::floor, { 0.0f, floorY, 0.0f }, 1.8f, 2.0f * courtHalfL);
    addLine(model, { -0.9f, floorY, 0.0f }, { 0.9f, floorY, 0.0f });
    addRing(model, Plane::floor, 16, { 0.0f, floorY, 0.0f }, 0.22f);
    // Both ends of the court come from one body, with end giving the sign of z: for -1 the end
    // line is at -0.85 and the free-throw line at -0.45.
    for (float end : { -1.0f, 1.0f })
    {
        const float lineZ = end * courtHalfL;
        const float freeThrowZ = end * (courtHalfL - 0.4f);
        // Picks the half of the circle that opens towards the middle of the court: 0 to half a
        // turn bulges towards the viewer at the far end, and the other half bulges away at the
        // near end.
        const float towardsCentre = end < 0.0f ? 0.0f : halfTurn;
        addRect(model, Plane::floor, { 0.0f, floorY, (lineZ + freeThrowZ) / 2.0f }, 0.46f, 0.4f);
        // The radius 0.23 is half the lane width of 0.46, so the arc closes the lane exactly.
        addArc(model, Plane::floor, 8, { 0.0f, floorY, freeThrowZ }, 0.23f, towardsCentre, towardsCentre + halfTurn);
        addArc(model, Plane::floor, 14, { 0.0f, floorY, lineZ }, 0.6f, towardsCentre, towardsCentre + halfTurn);
    }

    // rimZ adds the rim's radius and a gap of 0.02 to the board, so the back of the rim stays just
    // in front of it: -0.8 + 0.02 + 0.13 = -0.65.
    constexpr float boardZ = -0.8f, boardY = 0.05f, rimY = -0.13f, rimR = 0.13f, rimZ = boardZ + 0.02f + rimR;
    addRect(model, Plane::facing, { 0.0f, boardY, boardZ }, 0.72f, 0.46f);
    addRect(model, Plane::facing, { 0.0f, boardY - 0.07f, boardZ }, 0.26f, 0.19f);
    // The bracket reaches back to -0.95, the far wall made by the extrusion's half depth.
    addLine(model, { 0.0f, boardY, boardZ }, { 0.0f, boardY, -0.95f });
    addRing(model, Plane::floor, 12, { 0.0f, rimY, rimZ }, rimR);
    constexpr float netBottomY = rimY - 0.2f, netBottomR = 0.07f;
    // Four strands narrow from the rim to the smaller ring 0.2 below, which closes the net.
    for (auto [dx, dz] : { std::pair { -1.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, -1.0f }, { 0.0f, 1.0f } })
        addLine(model, { rimR * dx, rimY, rimZ + rimR * dz }, { netBottomR * dx, netBottomY, rimZ + netBottomR * dz });
    addRing(model, Plane::floor, 8, { 0.0f, netBottomY, rimZ }, netBottomR);
}

// Wide enough that the side walls, and the doors along them, turn towards the camera.
void buildEmptyHallway(WireModel& model)
{
    constexpr float halfW = 1.1f, ceilingY = 0.45f;
    addBox(model, { 0.0f, (floorY + ceilingY) / 2.0f, -0.3f }, { 2.0f * halfW, ceilingY - floorY, 2.4f });

    constexpr float doorW = 0.42f, doorH = 0.95f;
    for (float x : { -halfW, halfW })
        for (float z : { -1.2f, -0.65f, -0.1f, 0.45f })
        {
            addRect(model, Plane::side, { x, floorY + doorH / 2.0f, z }, doorW, doorH);
            // The panel is raised by 0.02, so the frame is wider below, 0.10, than above, 0.06.
            addRect(model, Plane::side, { x, floorY + doorH / 2.0f + 0.02f, z }, doorW - 0.12f, doorH - 0.16f);
            addRing(model, Plane::side, 6, { x, -0.46f, z + 0.14f }, 0.025f);
        }

    // The lights hang 0.01 under the ceiling to keep their lines off its surface.
    for (float z : { -1.25f, -0.65f, -0.05f, 0.55f })
        addRect(model, Plane::floor, { 0.0f, ceilingY - 0.01f, z }, 0.4f, 0.18f);
}

void buildMallOnASunday(WireModel& model)
{
    constexpr float hallHalfW = 1.4f, ceilingY = 0.7f, backZ = -1.4f;
    addBox(model, { 0.0f, (floorY + ceilingY) / 2.0f, -0.3f }, { 2.0f * hallHalfW, ceilingY - floorY, 2.2f });

    constexpr float mezzanineY = -0.15f, mezzanineEdgeZ = -0.6f, railY = 0.05f;
    // The slab fills the space from the back wall to its edge: centre z -1.0, depth 0.8.
    addRect(model, Plane::floor, { 0.0f, mezzanineY, (backZ + mezzanineEdgeZ) / 2.0f }, 2.0f * hallHalfW,
            mezzanineEdgeZ - backZ);
    addLine(model, { -hallHalfW, railY, mezzanineEdgeZ }, { hallHalfW, railY, mezzanineEdgeZ });
    for (int k = 1; k <= 4; ++k)
    {
        // Four posts divide the 2.8 wide rail into five parts of 0.56; the walls stand in for the
        // end posts.
        const float x = -hallHalfW + 0.56f * static_cast<float>(k);
        addLine(model, { x, mezzanineY, mezzanineEdgeZ }, { x, railY, mezzanineEdgeZ });
    }

    // One row of shopfronts lies under the mezzanine, topping out at -0.38, and the other above
    // it, starting at -0.06.
    for (float y : { -0.62f, 0.18f })
        for (float x : { -1.05f, -0.35f, 0.35f, 1.05f })
        {
            addRect(model, Plane::facing, { x, y, backZ }, 0.58f, 0.48f);
            addLine(model, { x + 0.12f, y - 0.24f, backZ }, { x + 0.12f, y + 0.24f, backZ });
        }

    for (float x : { -0.7f, 0.7f })
        addDisc(model, x, ceilingY, 0.13f);

    // The escalator climbs along the mezzanine's edge, from the floor on the left to its level on the right.
    constexpr float railRise = 0.22f;
    const Vec2 foot { -0.2f, floorY }, head { 0.75f, mezzanineY };
    // Two sides of the escalator. The rear one, at -0.58, runs just in front of the mezzanine edge
    // at -0.6.
    for (float z : { -0.58f, -0.3f })
    {
        addPolyline(model, { { -0.55f, foot.y, z }, { foot.x, foot.y, z }, { head.x, head.y, z }, { 1.1f, head.y, z } },
                    false);
        addPolyline(model,
                    { { -0.6f, foot.y + railRise, z }, { foot.x, foot.y + railRise, z }, { head.x, head.y + railRise, z },
                      { 1.15f, head.y + railRise, z } },
                    false);
        addLine(model, { -0.55f, foot.y, z }, { -0.6f, foot.y + railRise, z });
        addLine(model, { 1.1f, head.y, z }, { 1.15f, head.y + railRise, z });
    }
    // Steps 1 to 7 divide the slope into eight parts. The ends are skipped because the side lines
    // already bend there; step 4 lies halfway, at x = 0.275 and y = -0.525.
    for (int step = 1; step < 8; ++step)
    {
        const float t = static_cast<float>(step) / 8.0f;
        const float x = foot.x + (head.x - foot.x) * t, y = foot.y + (head.y - foot.y) * t;
        addLine(model, { x, y, -0.58f }, { x, y, -0.3f });
    }
}

void buildAirportAnnouncement(WireModel& model)
{
    constexpr float hallHalfW = 1.4f, eavesY = 0.45f, roofRise = 0.3f;
    std::vector<Vec2> hall { { -hallHalfW, floorY }, { hallHalfW, floorY } };
    for (int k = 0; k <= 8; ++k)
        hall.push_back({ hallHalfW - 0.35f * static_cast<float>(k),
                         eavesY + roofRise * std::sin(halfTurn * static_cast<float>(k) / 8.0f) });
    addExtrusion(model, hall, 1.0f);

    for (float x : { -0.75f, 0.75f })
        addDisc(model, x, 0.55f, 0.12f);

    // The departures board: hangers, frame, and five rows of flight, destination and time.
    constexpr float boardY = 0.1f, boardZ = -0.9f, boardW = 1.3f, boardH = 0.55f;
    for (float x : { -0.45f, 0.45f })
        addLine(model, { x, boardY + boardH / 2.0f, boardZ }, { x, 0.7f, boardZ });
    addRect(model, Plane::facing, { 0.0f, boardY, boardZ }, boardW, boardH);
    for (int row = 0; row < 5; ++row)
    {
        // Rows go down from y = 0.28 to -0.08, inside the board's edges at 0.375 and -0.175.
        const float y = boardY + 0.18f - 0.09f * static_cast<float>(row);
        for (auto [x0, x1] : { std::pair { -0.56f, -0.38f }, { -0.3f, 0.18f }, { 0.3f, 0.56f } })
            addLine(model, { x0, y, boardZ }, { x1, y, boardZ });
    }

    constexpr float seatY = -0.64f, beamY = -0.68f, seatW = 0.32f;
    for (float z : { 0.1f, 0.6f })
    {
        addLine(model, { -1.0f, beamY, z }, { 1.0f, beamY, z });
        for (int i = 0; i < 5; ++i)
        {
            // Five seats, 0.4 apart and 0.32 wide, are centred on the beam and leave gaps of 0.08.
            const float x = -0.8f + 0.4f * static_cast<float>(i);
            addRect(model, Plane::floor, { x, seatY, z }, seatW, 0.26f);
            // Half the seat's depth of 0.26 puts the backrest on the rear edge, so both rows face
            // the viewer.
            addRect(model, Plane::facing, { x, seatY + 0.17f, z - 0.13f }, seatW, 0.32f);
        }
        for (float x : { -0.9f, 0.9f })
            addLine(model, { x, beamY, z }, { x, floorY, z });
    }
}

void buildUndergroundParking(WireModel& model)
{
    constexpr float pillarTop = 0.4f, pillarW = 0.24f, pillarX = 1.25f, backZ = -0.9f, frontZ = 0.75f;
    for (auto [x, z] : { std::pair { -pillarX, backZ }, { pillarX, backZ }, { -pillarX, frontZ }, { pillarX, frontZ } })
    {
        addBox(model, { x, (floorY + pillarTop) / 2.0f, z }, { pillarW, pillarTop - floorY, pillarW });
        // Hazard stripes on the face towards us.
        const float faceZ = z + pillarW / 2.0f;
        for (int k = 0; k < 3; ++k)
        {
            const float y = floorY + 0.08f + 0.12f * static_cast<float>(k);
            // The stripes rise by 0.1 across the pillar and are 0.12 apart, so they stay parallel
            // and never touch.
            addLine(model, { x - pillarW / 2.0f, y, faceZ }, { x + pillarW / 2.0f, y + 0.1f, faceZ });
        }
    }
    // The ceiling beams the pillars carry.
    for (float x : { -pillarX, pillarX })
        addLine(model, { x, pillarTop, backZ }, { x, pillarTop, frontZ });

    constexpr float bayHalfL = 1.15f, bayHalfW = 0.6f;
    // The bay is left open at its right end, where a car would drive in; the wheel stop lies near
    // the closed left end.
    addPolyline(model,
                { { bayHalfL, floorY, -bayHalfW }, { -bayHalfL, floorY, -bayHalfW }, { -bayHalfL, floorY, bayHalfW },
                  { bayHalfL, floorY, bayHalfW } },
                false);
    addBox(model, { -0.88f, floorY + 0.03f, 0.0f }, { 0.08f, 0.06f, 0.5f });

    constexpr float carScale = 0.8f;
    // Uses the same 0.84 times scale offset as the garage scene, here giving y = -0.228, so a new
    // scale needs no other change.
    addCar(model, { 0.0f, floorY + 0.84f * carScale, 0.0f }, carScale);
}
} // namespace

// Slots 0 to 9 select a place, and another number adds nothing to the model. The case order fixes
// which place belongs to which slot.
void buildHugePlaceScene(int slot, WireModel& model)
{
    switch (slot)
    {
        case 0: buildPackedStadium(model); break;
        case 1: buildIndoorArena(model); break;
        case 2: buildOpenAirFestival(model); break;
        case 3: buildNeighborhoodChurch(model); break;
        case 4: buildStoneCathedral(model); break;
        case 5: buildSchoolGym(model); break;
        case 6: buildEmptyHallway(model); break;
        case 7: buildMallOnASunday(model); break;
        case 8: buildAirportAnnouncement(model); break;
        case 9: buildUndergroundParking(model); break;
        default: break;
    }
}
