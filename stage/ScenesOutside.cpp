/*
 * Builds ten fixed wireframe scenes set outdoors or looking out, one per slot. The slot indexes a
 * table of builder functions, and the chosen one adds its lines and props to the caller's model
 * through the shared wire builders. Nothing is kept between calls. Boxes, facades and speakers are
 * placed by their centre, while figures and trees are placed by their foot, so anything that
 * stands on the ground needs a centre half its height above floorY.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
constexpr float floorY = -0.9f;
constexpr float halfTurn = 3.1416f;

void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn);
}

void buildCornerStore(WireModel& model)
{
    // A one-storey shop: its panes are the shop windows; the speaker hangs off its corner.
    constexpr float frontZ = -0.3f;
    constexpr float storeW = 2.5f;
    constexpr float storeX = -0.15f;
    constexpr float storeTop = 0.6f;
    // The centre height is the midpoint of floor and roof, and the shop is pushed back by half its
    // depth of 0.9, so its front face lies exactly at frontZ.
    addFacade(model, 3, 1, { storeX, (floorY + storeTop) / 2.0f, frontZ - 0.45f }, storeW, storeTop - floorY, 0.9f);

    // The pavement is 1.0 deep and centred 0.5 ahead of the shop, so it starts right at the shop
    // front.
    addRect(model, Plane::floor, { 0.0f, floorY, frontZ + 0.5f }, 2.8f, 1.0f);
    addLine(model, { -1.4f, floorY, frontZ + 1.1f }, { 1.4f, floorY, frontZ + 1.1f });

    // The speaker's centre is 0.1 beyond the shop's right edge. With a width of 0.3 it spans x
    // 1.05 to 1.35 and overlaps the corner at 1.1, so it looks attached.
    addSpeakerBox(model, { storeX + storeW / 2.0f + 0.1f, storeTop - 0.2f, frontZ + 0.1f }, 0.3f, 0.42f, 0.3f);

    addFigure(model, { 0.5f, floorY, frontZ + 0.6f }, 1.3f);
}

void buildBackAlley(WireModel& model)
{
    constexpr float wallX = 1.0f;
    constexpr float wallThickness = 0.3f;
    constexpr float nearZ = 1.1f;
    constexpr float farZ = -1.5f;
    for (float x : { -wallX, wallX })
        addBox(model, { x, 0.15f, (nearZ + farZ) / 2.0f }, { wallThickness, 2.1f, nearZ - farZ });

    // The wall boxes are centred on wallX, so the faces towards the alley are half a thickness
    // further in, at 0.85. The course lines are drawn there.
    const float innerX = wallX - wallThickness / 2.0f;
    for (float x : { -innerX, innerX })
        for (float y : { -0.55f, -0.2f, 0.15f, 0.5f, 0.85f })
            addLine(model, { x, y, farZ }, { x, y, nearZ });

    // The music comes from the far end of the alley.
    for (int i = 0; i < 4; ++i)
    {
        // Each ring is 0.3 nearer and 0.1 wider than the last, from radius 0.14 at z -1.4 to 0.44
        // at z -0.5. The segment count rises too, so the larger rings stay round.
        const float step = static_cast<float>(i);
        addRing(model, Plane::facing, 14 + 2 * i, { -0.1f, -0.35f, -1.4f + 0.3f * step }, 0.14f + 0.1f * step);
    }

    addFigure(model, { 0.3f, floorY, 0.55f }, 1.3f);
}

void buildParkSpeaker(WireModel& model)
{
    addRect(model, Plane::floor, { 0.0f, floorY, -0.2f }, 2.8f, 2.4f);

    addTree(model, { -1.0f, floorY, -0.9f }, 1.9f);
    addTree(model, { 0.15f, floorY, -1.1f }, 1.6f);
    addTree(model, { 1.05f, floorY, -0.7f }, 1.75f);

    // With a height of 0.3 the centre at -0.75 puts the speaker's base on the floor. It shares z
    // 0.35 with the blanket grid, so it stands on it.
    addSpeakerBox(model, { 0.2f, -0.75f, 0.35f }, 0.46f, 0.3f, 0.2f);

    addGrid(model, Plane::floor, 4, 3, { 0.0f, floorY, 0.35f }, 1.4f, 1.0f);
}

void buildBeach(WireModel& model)
{
    // Four wave lines lie one behind the other. The 1.3 radian shift per line staggers their
    // crests.
    for (int k = 0; k <= 3; ++k)
    {
        std::vector<Vec3> line;
        for (int i = 0; i <= 30; ++i)
        {
            const float x = -1.4f + 2.8f * static_cast<float>(i) / 30.0f;
            const float y = -0.9f + 0.04f * std::sin(5.0f * x + 1.3f * static_cast<float>(k));
            line.push_back({ x, y, -0.9f + 0.22f * static_cast<float>(k) });
        }
        addPolyline(model, line, false);
    }

    // The beach umbrella: its pole, and the canopy's ribs and rim around the top of it.
    const Vec3 poleFoot { 0.7f, floorY, 0.3f };
    const Vec3 canopyTop { 0.55f, 0.55f, 0.3f };
    addLine(model, poleFoot, canopyTop);
    constexpr int ribs = 8;
    constexpr float canopyR = 0.75f;
    constexpr float rimDrop = 0.3f;
    // The rim below is given the same count as the ribs, so that its corners meet the rib ends.
    // Keep both on ribs if the number changes.
    for (int i = 0; i < ribs; ++i)
    {
        const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(ribs);
        addLine(model, canopyTop, { canopyTop.x + canopyR * std::cos(a), canopyTop.y - rimDrop, canopyTop.z + canopyR * std::sin(a) });
    }
    addRing(model, Plane::floor, ribs, { canopyTop.x, canopyTop.y - rimDrop, canopyTop.z }, canopyR);

    const Vec3 cooler { -0.7f, floorY + 0.18f, 0.45f };
    addBox(model, cooler, { 0.6f, 0.36f, 0.38f });
    addLine(model, { cooler.x - 0.3f, cooler.y + 0.1f, cooler.z + 0.19f }, { cooler.x + 0.3f, cooler.y + 0.1f, cooler.z + 0.19f });
    // The handle is half an ellipse, 0.2 to each side and 0.1 high, standing on the cooler's lid
    // at half its height above the centre.
    addArc(model, Plane::facing, 6, { cooler.x, cooler.y + 0.18f, cooler.z }, 0.2f, 0.0f, halfTurn, 0.1f);

    const Vec3 sun { -0.75f, 0.75f, -1.2f };
    addRing(model, Plane::facing, 20, sun, 0.26f);
    // The rays start at 0.34, which leaves a gap of 0.08 around the sun's disc.
    for (int i = 0; i < 8; ++i)
    {
        const float a = 6.2832f * static_cast<float>(i) / 8.0f;
        addLine(model,
                { sun.x + 0.34f * std::cos(a), sun.y + 0.34f * std::sin(a), sun.z },
                { sun.x + 0.46f * std::cos(a), sun.y + 0.46f * std::sin(a), sun.z });
    }
}

void buildTownSquare(WireModel& model)
{
    addRect(model, Plane::floor, { 0.0f, floorY, -0.1f }, 2.8f, 2.4f);
    addGrid(model, Plane::floor, 6, 4, { 0.0f, floorY, 0.2f }, 2.4f, 1.4f);

    const Vec3 basin { 0.0f, floorY, 0.2f };
    addRing(model, Plane::floor, 24, basin, 0.6f);
    addRing(model, Plane::floor, 24, { basin.x, basin.y + 0.15f, basin.z }, 0.6f);
    // The column rises from the basin's upper rim to -0.25, a little above the small bowl at -0.3.
    addLine(model, { basin.x, basin.y + 0.15f, basin.z }, { basin.x, -0.25f, basin.z });
    addRing(model, Plane::floor, 14, { basin.x, -0.3f, basin.z }, 0.22f);
    constexpr float quarterTurn = 1.5708f;
    // Both water jets start at the top of an ellipse and fall to opposite sides: side 1 ends at
    // angle 0, side -1 at a half turn. They land 0.55 from the centre, inside the basin's radius
    // of 0.6.
    for (float side : { -1.0f, 1.0f })
        addArc(model, Plane::facing, 6, { basin.x, basin.y + 0.15f, basin.z }, 0.55f, quarterTurn, quarterTurn - side * quarterTurn, 0.7f);

    // The three houses differ in height but share the ground line, for example 0.175 - 2.15 / 2 =
    // -0.9. A new height needs a new centre.
    addFacade(model, 2, 3, { -1.0f, 0.05f, -1.1f }, 0.8f, 1.9f, 0.5f);
    addFacade(model, 3, 4, { 0.0f, 0.175f, -1.25f }, 1.1f, 2.15f, 0.4f);
    addFacade(model, 2, 3, { 1.0f, -0.05f, -1.1f }, 0.8f, 1.7f, 0.5f);
}

void buildThroughTheWindow(WireModel& model)
{
    // This has to stay at half the room's depth of 1.4, or the window leaves the back wall.
    constexpr float backZ = -0.7f;
    addBox(model, { 0.0f, 0.15f, 0.0f }, { 2.8f, 2.1f, 1.4f });
    addWindow(model, { 0.25f, 0.25f, backZ }, 1.5f, 1.1f);
    // The house outside shares the window's centre at x 0.25 and its front is at z -1.25, beyond
    // the back wall, so it shows through the opening.
    addFacade(model, 2, 3, { 0.25f, -0.05f, -1.35f }, 0.9f, 1.7f, 0.2f);
    addFigure(model, { -0.8f, floorY, 0.1f }, 1.5f);
}

void buildBalconyAcross(WireModel& model)
{
    addFacade(model, 2, 4, { -1.1f, 0.15f, 0.55f }, 0.6f, 2.1f, 0.9f);

    // The balcony juts out below the middle window of the top floor.
    constexpr float farFrontZ = -0.85f;
    addFacade(model, 3, 3, { 0.35f, -0.05f, -1.1f }, 1.8f, 1.7f, 0.5f);
    constexpr float balconyW = 0.7f;
    constexpr float balconyD = 0.35f;
    constexpr float railH = 0.25f;
    const Vec3 balcony { 0.35f, 0.42f, farFrontZ + balconyD / 2.0f };
    const float railZ = balcony.z + balconyD / 2.0f;
    addBox(model, balcony, { balconyW, 0.03f, balconyD });
    // Six posts divide the width into five equal gaps, with one post at each end of the handrail.
    for (int i = 0; i <= 5; ++i)
    {
        const float x = balcony.x - balconyW / 2.0f + balconyW * static_cast<float>(i) / 5.0f;
        addLine(model, { x, balcony.y, railZ }, { x, balcony.y + railH, railZ });
    }
    addLine(model, { balcony.x - balconyW / 2.0f, balcony.y + railH, railZ }, { balcony.x + balconyW / 2.0f, balcony.y + railH, railZ });

    addRect(model, Plane::floor, { 0.25f, floorY, -0.1f }, 2.3f, 1.2f);
    // This draws five dashes, starting at x -0.8 and ending with the one at 1.0. The limit of 1.3
    // lies well between that start and the next at 1.45, so rounding in the repeated adding can't
    // change the number.
    for (float x = -0.8f; x < 1.3f; x += 0.45f)
        addLine(model, { x, floorY, -0.1f }, { x + 0.22f, floorY, -0.1f });

    for (float r : { 0.3f, 0.5f, 0.7f })
        addArc(model, Plane::facing, 0, { balcony.x, balcony.y + 0.2f, railZ }, r, 0.25f, 2.9f);
}

// A shout from the middle of the canyon and its echoes coming back, fainter, from the walls.
void buildCanyonEcho(WireModel& model)
{
    const Vec3 feet { 0.0f, floorY, 0.3f };
    constexpr float figureScale = 1.4f;
    addFigure(model, feet, figureScale);

    constexpr float spread = 0.7f;
    // The mouth is taken as 0.78 of the scale above the feet, here y 0.192. The echoes use the
    // same height and depth.
    const Vec3 mouth { feet.x, feet.y + 0.78f * figureScale, feet.z };
    for (int i = 0; i < 4; ++i)
    {
        const float r = 0.3f + 0.17f * static_cast<float>(i);
        addArc(model, Plane::facing, 0, mouth, r, -spread, spread);
        addArc(model, Plane::facing, 0, mouth, r, halfTurn - spread, halfTurn + spread);
    }
    // The walls themselves are not drawn, only suggested by arcs centred on them and opening
    // inwards. The echoes reach in to 1.45 - 0.45 = 1.0 and the shout out to 0.81, so the two sets
    // don't cross.
    constexpr float wallX = 1.45f;
    for (int i = 0; i < 3; ++i)
    {
        const float r = 0.15f + 0.15f * static_cast<float>(i);
        addArc(model, Plane::facing, 0, { -wallX, mouth.y, mouth.z }, r, -spread, spread);
        addArc(model, Plane::facing, 0, { wallX, mouth.y, mouth.z }, r, halfTurn - spread, halfTurn + spread);
    }
}

void buildWoods(WireModel& model)
{
    struct TreeSpot
    {
        float x, z, scale;
    };
    // The back row is taller than the trees in front, so its tops still show above them.
    for (TreeSpot tree : { TreeSpot { -0.95f, -1.05f, 1.9f },
                           TreeSpot { 0.25f, -1.1f, 1.85f },
                           TreeSpot { 1.05f, -0.95f, 1.75f },
                           TreeSpot { -1.1f, -0.25f, 1.45f },
                           TreeSpot { -0.2f, -0.45f, 1.6f },
                           TreeSpot { 0.6f, 0.1f, 1.45f },
                           TreeSpot { -0.65f, 0.75f, 1.2f } })
        addTree(model, { tree.x, floorY, tree.z }, tree.scale);

    addRect(model, Plane::floor, { 0.0f, floorY, -0.3f }, 2.8f, 2.4f);
}

void buildDownpour(WireModel& model)
{
    const Vec3 top { 0.0f, 0.8f, 0.1f };
    constexpr float canopyR = 1.0f;
    constexpr float rimY = 0.35f;
    constexpr int ribs = 8;
    addArc(model, Plane::floor, 24, { top.x, rimY, top.z }, canopyR, 0.0f, kFullTurn);
    for (int i = 0; i < ribs; ++i)
    {
        const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(ribs);
        std::vector<Vec3> rib;
        // Each rib is a quarter ellipse from the tip to the rim. At j = 2 it has gone 0.71
        // outwards and is at y 0.35 + 0.45 * 0.71, about 0.67. The last point lies on the rim
        // circle at rimY.
        for (int j = 0; j <= 4; ++j)
        {
            const float t = 1.5708f * static_cast<float>(j) / 4.0f;
            const float reach = canopyR * std::sin(t);
            rib.push_back({ top.x + reach * std::cos(a), rimY + (top.y - rimY) * std::cos(t), top.z + reach * std::sin(a) });
        }
        addPolyline(model, rib, false);
    }
    constexpr float handleY = -0.45f;
    addLine(model, { top.x, top.y + 0.1f, top.z }, { top.x, handleY, top.z });
    // The hook's centre is one radius to the right of the shaft, so the arc begins exactly at the
    // shaft's lower end, dips below it and comes up on the other side.
    addArc(model, Plane::facing, 8, { top.x + 0.1f, handleY, top.z }, 0.1f, halfTurn, 2.0f * halfTurn);

    addRain(model, 90, -0.85f, 1.2f);

    addRect(model, Plane::floor, { 0.0f, floorY, 0.0f }, 2.8f, 1.8f);
    addRing(model, Plane::floor, 16, { -0.7f, floorY, 0.5f }, 0.3f);
    addRing(model, Plane::floor, 14, { 0.8f, floorY, -0.3f }, 0.22f);
}

using SceneFunction = void (*)(WireModel&);

// The position in this table is the slot number, so reordering it changes which scene a slot
// shows. The size is fixed at ten, and an entry left out would become a null pointer at the end.
constexpr std::array<SceneFunction, 10> outsideScenes { buildCornerStore,      buildBackAlley,     buildParkSpeaker,
                                                        buildBeach,            buildTownSquare,    buildThroughTheWindow,
                                                        buildBalconyAcross,    buildCanyonEcho,    buildWoods,
                                                        buildDownpour };
} // namespace

// The slot is used directly as the index, so callers must keep it from 0 to 9. Slot 3, for
// example, draws the beach.
void buildOutsideScene(int slot, WireModel& model)
{
    outsideScenes[static_cast<std::size_t>(slot)](model);
}
