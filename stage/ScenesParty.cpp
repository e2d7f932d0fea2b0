/*
 * Draws ten club and party scenes as line art by appending lines, boxes, rings and arcs to a
 * WireModel that the caller passes in. buildPartyScene takes a slot number, looks up one builder
 * in a table of function pointers and runs it on the model. The builders hold no state between
 * calls and share just a floor height, a half-turn angle and a ring helper; the other coordinates
 * are local to each scene. In these coordinates y points up and larger z is nearer the viewer, so
 * back walls have negative z.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace
{
constexpr float floorY = -0.9f;
// Pi rounded to four decimals. Arcs that run from here to twice this value cover half an ellipse,
// as for the basin and the queue ropes.
constexpr float halfTurn = 3.1416f;

void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn);
}

void buildDanceFloor(WireModel& model)
{
    // Nine lines need eight gaps: 8 * 0.325 = 2.6, so x runs from -1.3 to 1.3. The crossing lines
    // below span the same range, so count, step and end points must change together.
    for (int i = 0; i <= 8; ++i)
    {
        const float x = -1.3f + 0.325f * static_cast<float>(i);
        addLine(model, { x, floorY, -0.9f }, { x, floorY, 0.9f });
    }
    for (int j = 0; j <= 5; ++j)
    {
        const float z = -0.9f + 0.36f * static_cast<float>(j);
        addLine(model, { -1.3f, floorY, z }, { 1.3f, floorY, z });
    }

    for (float x : { -1.05f, 1.05f })
    {
        // The box is 0.45 deep around z = -0.3, so its front is at -0.075. The rings sit at -0.07,
        // just ahead of that face, and each inner ring has 0.45 times the radius of its outer one.
        addBox(model, { x, -0.3f, -0.3f }, { 0.45f, 1.2f, 0.45f });
        addRing(model, Plane::facing, 12, { x, -0.55f, -0.07f }, 0.17f);
        addRing(model, Plane::facing, 12, { x, -0.55f, -0.07f }, 0.0765f);
        addRing(model, Plane::facing, 12, { x, -0.05f, -0.07f }, 0.13f);
        addRing(model, Plane::facing, 12, { x, -0.05f, -0.07f }, 0.0585f);
    }

    // A height of 0.5 around -0.65 puts the top at -0.4, the height at which the two rings below
    // lie flat.
    addBox(model, { 0.0f, -0.65f, -0.55f }, { 1.0f, 0.5f, 0.4f });
    addRing(model, Plane::floor, 12, { -0.2f, -0.4f, -0.5f }, 0.12f);
    addRing(model, Plane::floor, 12, { 0.2f, -0.4f, -0.5f }, 0.12f);

    const Vec3 beamSource { 0.0f, 0.85f, -0.4f };
    // The targets are three pairs mirrored about x = 0, where the source hangs, so the fan of
    // beams is symmetrical.
    for (Vec3 target : { Vec3 { -0.8617f, floorY, 0.3318f },
                         Vec3 { -0.5655f, floorY, 0.5414f },
                         Vec3 { -0.1969f, floorY, 0.6808f },
                         Vec3 { 0.1969f, floorY, 0.6808f },
                         Vec3 { 0.5655f, floorY, 0.5414f },
                         Vec3 { 0.8617f, floorY, 0.3318f } })
        addLine(model, beamSource, target);

    const Vec3 ball { 0.0f, 0.62f, 0.0f };
    // One ring in each of the three planes makes the ball read as round when the view turns. Its
    // top is at 0.62 + 0.14 = 0.76, where the cord starts.
    addRing(model, Plane::facing, 12, ball, 0.14f);
    addRing(model, Plane::side, 12, ball, 0.14f);
    addRing(model, Plane::floor, 12, ball, 0.14f);
    addLine(model, { 0.0f, 0.76f, 0.0f }, { 0.0f, 0.95f, 0.0f });
}

// Seen from behind the DJ: his back in front of us, the decks and the booth monitor beyond.
void buildBehindTheDj(WireModel& model)
{
    constexpr float deskTop = -0.1f;
    constexpr float deckZ = -0.3f;
    constexpr float deskX = -0.2f;

    // Centre and height both come from floorY and deskTop, so the desk stays on the floor if its
    // top moves: here it is 0.8 high around -0.5.
    addBox(model, { deskX, (floorY + deskTop) / 2.0f, deckZ }, { 2.3f, deskTop - floorY, 0.8f });

    for (float dx : { -0.68f, 0.68f })
    {
        const float x = deskX + dx;
        addRect(model, Plane::floor, { x, deskTop, deckZ }, 0.74f, 0.62f);
        // The platter is shifted 0.05 left to leave room for the arm on the right. The arm's tip
        // ends 0.2 across and 0.16 along from the platter's centre, about 0.256 away and so just
        // inside the 0.26 radius.
        addRing(model, Plane::floor, 20, { x - 0.05f, deskTop, deckZ }, 0.26f);
        addRing(model, Plane::floor, 8, { x - 0.05f, deskTop, deckZ }, 0.06f);
        addPolyline(model,
                    { { x + 0.29f, deskTop, deckZ - 0.22f },
                      { x + 0.29f, deskTop + 0.04f, deckZ + 0.06f },
                      { x + 0.15f, deskTop + 0.04f, deckZ + 0.16f } },
                    false);
    }

    // The mixer is 0.08 high and stands on the desk. Its controls are drawn at 0.085, slightly
    // above the top face so that they don't coincide with it.
    addBox(model, { deskX, deskTop + 0.04f, deckZ }, { 0.46f, 0.08f, 0.62f });
    for (float dx : { -0.12f, 0.0f, 0.12f })
        addLine(model, { deskX + dx, deskTop + 0.085f, deckZ - 0.24f }, { deskX + dx, deskTop + 0.085f, deckZ + 0.08f });
    addLine(model, { deskX - 0.14f, deskTop + 0.085f, deckZ + 0.2f }, { deskX + 0.14f, deskTop + 0.085f, deckZ + 0.2f });

    addSpeakerBox(model, { 1.2f, -0.2f, -0.5f }, 0.46f, 1.4f, 0.42f);

    addFigure(model, { deskX, floorY, 0.6f }, 1.95f);
}

void buildVipBooth(WireModel& model)
{
    constexpr float backZ = -1.2f;
    // The room spans z from -1.2 to 0.5. backZ repeats the rear face as its own number, so moving
    // or resizing this box means updating backZ too.
    addBox(model, { 0.0f, 0.15f, -0.35f }, { 2.8f, 2.1f, 1.7f });

    addWindow(model, { 0.0f, 0.4f, backZ }, 2.3f, 0.95f);

    constexpr float sofaZ = -0.8f;
    addBox(model, { 0.0f, -0.74f, sofaZ }, { 1.6f, 0.32f, 0.5f });
    // The backrest spans z from -1.16 to -1.04. It overlaps the seat, whose rear edge is at -1.05,
    // and stays 0.04 clear of the wall.
    addBox(model, { 0.0f, -0.5f, sofaZ - 0.3f }, { 1.6f, 0.8f, 0.12f });
    for (float x : { -0.86f, 0.86f })
        addBox(model, { x, -0.65f, sofaZ }, { 0.14f, 0.5f, 0.5f });

    // This is the middle of the slab, not its upper face: the slab is 0.04 thick and spans -0.64
    // to -0.60, and the legs start inside it.
    constexpr float tableTop = -0.62f;
    addBox(model, { 0.0f, tableTop, -0.1f }, { 0.8f, 0.04f, 0.45f });
    for (float x : { -0.34f, 0.34f })
        addLine(model, { x, tableTop, -0.1f }, { x, floorY, -0.1f });

    addFigure(model, { -1.0f, floorY, 0.15f }, 1.3f);
    addFigure(model, { 1.0f, floorY, 0.15f }, 1.25f);
}

void buildBathroomStall(WireModel& model)
{
    constexpr float backZ = -1.2f;
    constexpr float sinkX = -0.75f;
    addBox(model, { 0.0f, 0.15f, -0.35f }, { 2.8f, 2.1f, 1.7f });

    // The tiles cover the back wall from the floor to 0.3, which leaves the mirror, starting at
    // 0.375, on plain wall.
    addGrid(model, Plane::facing, 12, 5, { 0.0f, -0.3f, backZ }, 2.8f, 1.2f);

    addRect(model, Plane::facing, { sinkX, 0.65f, backZ + 0.01f }, 0.7f, 0.55f);

    constexpr float rimY = -0.08f;
    addArc(model, Plane::floor, 16, { sinkX, rimY, backZ + 0.22f }, 0.3f, 0.0f, kFullTurn, 0.18f);
    // The bowl shares the rim's centre and its 0.3 radius, so the two curves meet at the sides.
    // The 0.16 is the bowl's depth, and the pedestal below subtracts the same number to reach up
    // to it.
    addArc(model, Plane::facing, 8, { sinkX, rimY, backZ + 0.22f }, 0.3f, halfTurn, 2.0f * halfTurn, 0.16f);
    addBox(model, { sinkX, (floorY + rimY - 0.16f) / 2.0f, backZ + 0.2f }, { 0.14f, rimY - 0.16f - floorY, 0.14f });

    constexpr float stallX = 0.15f;
    constexpr float stallFrontZ = 0.1f;
    // The partition runs from the back wall to stallFrontZ and spans y from -0.85 to 0.65. The
    // door uses the same two heights, so its hinge edge falls on the partition's front edge.
    addRect(model, Plane::side, { stallX, -0.1f, (backZ + stallFrontZ) / 2.0f }, stallFrontZ - backZ, 1.5f);
    constexpr float doorWidth = 1.2f;
    constexpr float doorOpening = 0.6f;
    // The door swings on the partition's front edge by 0.6 radians towards the viewer. Its free
    // edge lands at about x = 0.15 + 1.2 * 0.825 = 1.14 and z = 0.1 + 1.2 * 0.565 = 0.78.
    const float doorEdgeX = stallX + doorWidth * std::cos(doorOpening);
    const float doorEdgeZ = stallFrontZ + doorWidth * std::sin(doorOpening);
    addPolyline(model,
                { { stallX, -0.85f, stallFrontZ },
                  { doorEdgeX, -0.85f, doorEdgeZ },
                  { doorEdgeX, 0.65f, doorEdgeZ },
                  { stallX, 0.65f, stallFrontZ } },
                true);

    addRect(model, Plane::facing, { -0.05f, 0.62f, backZ + 0.01f }, 0.28f, 0.36f);
}

void buildClubQueue(WireModel& model)
{
    // The front of the facade: centre -1.0 plus half its 0.5 depth. The door, sign and windows are
    // offset from it by 0.01 to 0.03 so that they lie in front of the wall.
    constexpr float wallZ = -0.75f;
    addFacade(model, 4, 2, { 0.0f, 0.125f, -1.0f }, 2.6f, 2.05f, 0.5f);

    addRect(model, Plane::facing, { 0.0f, -0.55f, wallZ + 0.01f }, 0.28f, 0.7f);

    addRoundedRect(model, Plane::facing, { 0.0f, 0.15f, wallZ + 0.03f }, 0.9f, 0.26f, 0.08f);

    for (float x : { -0.975f, 0.975f })
        addWindow(model, { x, -0.285f, wallZ + 0.01f }, 0.42f, 0.56f);

    addRect(model, Plane::floor, { 0.0f, floorY, -0.2f }, 2.8f, 1.1f);
    // Five dashes start at -1.3, -0.8, -0.3, 0.2 and 0.7. The next start would be 1.2, which the
    // strict comparison rejects.
    for (float x = -1.3f; x < 1.2f; x += 0.5f)
        addLine(model, { x, floorY, 0.95f }, { x + 0.25f, floorY, 0.95f });

    constexpr float lampX = 1.38f;
    constexpr float lampZ = 0.3f;
    constexpr float lampPostTop = 0.4f;
    constexpr float lanternH = 0.22f;
    addLine(model, { lampX, floorY, lampZ }, { lampX, lampPostTop, lampZ });
    addBox(model, { lampX, lampPostTop + lanternH / 2.0f, lampZ }, { 0.16f, lanternH, 0.16f });

    constexpr float ropeZ = -0.35f;
    constexpr float ropePostTop = -0.48f;
    const std::array<float, 4> posts { -1.3f, -0.95f, -0.6f, -0.25f };
    for (float x : posts)
    {
        addLine(model, { x, floorY, ropeZ }, { x, ropePostTop, ropeZ });
        addRing(model, Plane::floor, 8, { x, floorY, ropeZ }, 0.06f);
    }
    // Starting at 1 pairs each post with the one before it, so four posts carry three ropes. A
    // radius of half the gap makes each rope end at its posts, here 0.175 either side of the
    // midpoint, with a sag of 0.12.
    for (std::size_t i = 1; i < posts.size(); ++i)
    {
        const float halfGap = (posts[i] - posts[i - 1]) / 2.0f;
        addArc(model, Plane::facing, 6, { posts[i - 1] + halfGap, ropePostTop, ropeZ }, halfGap, halfTurn, 2.0f * halfTurn, 0.12f);
    }
}

void buildHouseParty(WireModel& model)
{
    addBox(model, { 0.0f, 0.15f, -0.3f }, { 2.8f, 2.1f, 1.8f });
    addSpeakerBox(model, { 0.0f, -0.45f, -0.95f }, 0.55f, 0.9f, 0.45f);
    addCrowd(model, 4, 0.05f, 1.1f);

    constexpr float lampY = 0.8f;
    addDisc(model, 0.0f, lampY, 0.32f);
    // The cord ends at 1.2, the top of the room box, so lampY can change without detaching the
    // lamp.
    addLine(model, { 0.0f, lampY, 0.0f }, { 0.0f, 1.2f, 0.0f });
}

// The party is across the way: sound leaving one lit window towards the listener.
void buildNeighborsParty(WireModel& model)
{
    constexpr float frontZ = -0.3f;
    addFacade(model, 3, 4, { -0.35f, 0.15f, -0.7f }, 1.9f, 2.1f, 0.8f);

    // Placed by number rather than taken from the facade: a third of its 1.9 width to the right of
    // its centre gives -0.35 + 0.633 = 0.283. Moving the facade means moving this point as well.
    const Vec3 loudWindow { 0.283f, 0.465f, frontZ + 0.02f };
    for (float r : { 0.3f, 0.5f, 0.7f, 0.9f })
        addArc(model, Plane::facing, 0, loudWindow, r, -1.0f, 1.0f);

    addFigure(model, { 1.05f, floorY, 0.5f }, 1.2f);
}

void buildBar(WireModel& model)
{
    constexpr float counterZ = -0.15f;
    addBox(model, { 0.0f, -0.45f, counterZ }, { 2.6f, 0.9f, 0.5f });
    // The top lies on the counter at y = 0 and overhangs it by 0.15 on the stool side but only
    // 0.05 behind.
    addRect(model, Plane::floor, { 0.0f, 0.0f, counterZ + 0.05f }, 2.75f, 0.7f);

    constexpr float stoolZ = 0.45f;
    constexpr float seatY = -0.35f;
    for (float x : { -0.9f, -0.3f, 0.3f, 0.9f })
    {
        addRing(model, Plane::floor, 12, { x, seatY, stoolZ }, 0.15f);
        addLine(model, { x, seatY, stoolZ }, { x, floorY + 0.02f, stoolZ });
        addRing(model, Plane::floor, 10, { x, floorY + 0.02f, stoolZ }, 0.13f);
    }

    constexpr float shelfY = 0.5f;
    constexpr float shelfZ = -1.0f;
    // Each bottle outline goes round from the lower left corner, narrowing from 0.14 wide to a
    // 0.05 neck, and is closed along its base. The base is at shelfY, the upper face of the board
    // below.
    for (float x : { -0.8f, -0.4f, 0.0f, 0.4f, 0.8f })
        addPolyline(model,
                    { { x - 0.07f, shelfY, shelfZ },
                      { x + 0.07f, shelfY, shelfZ },
                      { x + 0.07f, shelfY + 0.28f, shelfZ },
                      { x + 0.025f, shelfY + 0.36f, shelfZ },
                      { x + 0.025f, shelfY + 0.48f, shelfZ },
                      { x - 0.025f, shelfY + 0.48f, shelfZ },
                      { x - 0.025f, shelfY + 0.36f, shelfZ },
                      { x - 0.07f, shelfY + 0.28f, shelfZ } },
                    true);

    addBox(model, { 0.0f, shelfY - 0.025f, shelfZ }, { 2.2f, 0.05f, 0.3f });

    constexpr float shadeY = 0.28f;
    constexpr float shadeR = 0.17f;
    for (float x : { -0.6f, 0.6f })
    {
        const Vec3 apex { x, shadeY + 0.16f, counterZ };
        addLine(model, { x, 1.2f, counterZ }, apex);
        addRing(model, Plane::floor, 14, { x, shadeY, counterZ }, shadeR);
        // Four ribs from the apex to the quarter points of the rim are enough to suggest a cone.
        // They use the ring's radius, so they end on it.
        for (Vec3 rim : { Vec3 { x - shadeR, shadeY, counterZ }, Vec3 { x + shadeR, shadeY, counterZ },
                          Vec3 { x, shadeY, counterZ - shadeR }, Vec3 { x, shadeY, counterZ + shadeR } })
            addLine(model, apex, rim);
    }
}

void buildKaraoke(WireModel& model)
{
    const Vec3 screen { 0.0f, 0.4f, -1.0f };
    addScreen(model, screen, 2.0f, 1.1f);
    // Each triple is the shift of the line's centre, its width and its height above the screen's
    // centre. The first gives x from -0.7 to 0.5 at y = 0.52, well within the 2.0 wide screen.
    for (auto [dx, width, dy] : { std::array { -0.1f, 1.2f, 0.12f }, std::array { 0.05f, 1.0f, -0.08f } })
        addLine(model, { screen.x + dx - width / 2.0f, screen.y + dy, screen.z }, { screen.x + dx + width / 2.0f, screen.y + dy, screen.z });
    addSpeakerBox(model, { 1.1f, -0.5f, -0.6f }, 0.5f, 0.8f, 0.45f);
    addFigure(model, { -0.35f, floorY, 0.45f }, 1.55f);

    constexpr float standX = 0.05f;
    constexpr float standZ = 0.6f;
    constexpr float micY = 0.32f;
    addRing(model, Plane::floor, 12, { standX, floorY, standZ }, 0.16f);
    // The pole stops 0.06 below micY, which is the radius of the rings above it, so it touches the
    // microphone without running through it.
    addLine(model, { standX, floorY, standZ }, { standX, micY - 0.06f, standZ });
    addRing(model, Plane::facing, 10, { standX, micY, standZ }, 0.06f);
    addRing(model, Plane::side, 10, { standX, micY, standZ }, 0.06f);
}

void buildRooftop(WireModel& model)
{
    // The parapet runs along the near edge of the roof; a taller neighbour rises behind.
    constexpr float parapetZ = 0.85f;
    addRect(model, Plane::floor, { 0.0f, floorY, -0.15f }, 2.8f, 2.1f);

    // The parapet is 0.1 deep, so its outer face is at 0.9, flush with the roof's near edge at
    // -0.15 + 1.05.
    addBox(model, { 0.0f, -0.75f, parapetZ }, { 2.8f, 0.3f, 0.1f });

    addFacade(model, 2, 5, { -0.75f, 0.15f, -1.35f }, 0.9f, 2.1f, 0.2f);

    addSpeakerBox(model, { 0.75f, -0.5f, -0.95f }, 0.45f, 0.8f, 0.4f);
    addCrowd(model, 4, 0.25f, 1.0f);
}

using SceneFunction = void (*)(WireModel&);

// The position in this list is the slot number, so reordering entries changes which scene a slot
// shows. The size is written out: a shorter list would still compile and leave null pointers at
// the end.
constexpr std::array<SceneFunction, 10> partyScenes { buildDanceFloor,    buildBehindTheDj, buildVipBooth, buildBathroomStall,
                                                      buildClubQueue,     buildHouseParty,  buildNeighborsParty,
                                                      buildBar,           buildKaraoke,     buildRooftop };
} // namespace

void buildPartyScene(int slot, WireModel& model)
{
    // The slot must be 0 to 9, because it indexes the table directly. Slot 0 runs buildDanceFloor
    // and slot 9 runs buildRooftop.
    partyScenes[static_cast<std::size_t>(slot)](model);
}
