/*
 * Builds ten fixed wireframe scenes of sound in and around vehicles, one per slot. The dispatcher
 * at the end picks a builder, which adds lines, arcs, boxes and whole props such as cars and
 * figures to the caller's model through the shared wire builders. The scenes keep no state between
 * calls and share only the floor height, the turn constants and two small helpers. Coordinates are
 * written out by hand with y up, x to the right and z towards the viewer, so parts that touch do
 * so because their numbers agree.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace
{
constexpr float floorY = -0.9f;
constexpr float halfTurn = 3.1416f;
constexpr float quarterTurn = 1.5708f;

// A ring is an arc that starts at angle 0 and runs one full turn. The second radius is handed on
// as given, so leaving it out passes -1 to addArc.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

// The centre height that puts the wheels of a car of scale s on the floor.
float carCentreY(float s)
{
    // The drop from centre to wheel bottom grows with the scale: 0.8 gives -0.9 + 0.672 = -0.228,
    // and 1.1 gives 0.024.
    return floorY + 0.84f * s;
}

// This car is drawn by hand instead of with addCar. Its front is at positive x, where the sound
// arcs leave the bumper.
void buildBumpingInTheCar(WireModel& model)
{
    addExtrusion(model,
                 { { -1.25f, -0.62f }, { -1.25f, -0.3f }, { -0.8f, -0.2f }, { -0.5f, 0.18f }, { 0.35f, 0.2f },
                   { 0.75f, -0.15f }, { 1.25f, -0.22f }, { 1.25f, -0.62f } },
                 0.48f);

    // Each side pairs the body's face with a wheel plane 2 percent further out, so the wheel rings
    // don't coincide with the body lines. The first entry has to spell out std::pair, because the
    // list's element type is deduced from it.
    for (auto [sideZ, wheelZ] : { std::pair { -0.48f, -0.4896f }, { 0.48f, 0.4896f } })
    {
        // The window outline is passed as an open polyline, so its first point is repeated at the
        // end to close it.
        addPolyline(model,
                    { { -0.45f, -0.15f, sideZ }, { -0.4f, 0.12f, sideZ }, { 0.3f, 0.14f, sideZ }, { 0.62f, -0.13f, sideZ },
                      { -0.45f, -0.15f, sideZ } },
                    false);
        addLine(model, { -0.05f, -0.15f, sideZ }, { -0.05f, 0.13f, sideZ });
        for (float x : { -0.75f, 0.75f })
        {
            addRing(model, Plane::facing, 13, { x, -0.62f, wheelZ }, 0.22f);
            addRing(model, Plane::facing, 12, { x, -0.62f, wheelZ }, 0.1f);
        }
    }

    // The arcs share the bumper at x 1.25 as their centre and open 0.7 radians, about 40 degrees,
    // above and below straight ahead.
    for (float r : { 0.25f, 0.4f, 0.55f })
        addArc(model, Plane::facing, 0, { 1.25f, -0.35f, 0.0f }, r, -0.7f, 0.7f);
}

// Bass rising over the car like a dome and reaching the passer-by.
void buildBassLeakingFromACar(WireModel& model)
{
    constexpr float carScale = 0.8f;
    const Vec3 car { -0.3f, carCentreY(carScale), -0.1f };
    addCar(model, car, carScale);

    // Stopping 0.25 radians short of the horizontal at both ends keeps the dome off the ground.
    // The outermost arc comes down near x 0.80, just short of the figure at 1.15.
    for (float r : { 0.8f, 0.97f, 1.14f })
        addArc(model, Plane::facing, 0, { car.x, -0.45f, car.z }, r, 0.25f, halfTurn - 0.25f);

    addFigure(model, { 1.15f, floorY, 0.35f }, 1.05f);
}

// Driver in front, passenger behind, both showing in the windows; the roof sign makes it a taxi.
void buildTaxiRadio(WireModel& model)
{
    constexpr float carScale = 1.0f;
    const float carY = carCentreY(carScale);
    addCar(model, { 0.0f, carY, 0.0f }, carScale);
    // The sign takes its height from carY, so it follows the roof if the floor changes. Here it
    // spans y 0.14 to 0.26.
    addBox(model, { -0.05f, carY + 0.26f, 0.0f }, { 0.34f, 0.12f, 0.26f });

    // The people in the car come from the same addFigure call as a standing one. Raising the feet
    // 0.24 above the floor and shrinking the figure is what makes them fit the windows.
    constexpr float seatedFeetY = -0.66f, seatedScale = 0.8f;
    addFigure(model, { 0.2f, seatedFeetY, 0.0f }, seatedScale);
    addFigure(model, { -0.5f, seatedFeetY, 0.0f }, seatedScale);

    const Vec3 radio { 0.55f, -0.28f, 0.0f };
    constexpr float radioD = 0.3f;
    addBox(model, radio, { 0.26f, 0.12f, radioD });
    // Boxes are placed by centre and full size, so half the depth puts the knob and the dial line
    // on the radio's front face. The line ends at x 0.54 and the knob begins at 0.575, so they
    // stay apart.
    addRing(model, Plane::facing, 8, { radio.x + 0.06f, radio.y, radio.z + radioD / 2.0f }, 0.035f);
    addLine(model, { radio.x - 0.09f, radio.y + 0.02f, radio.z + radioD / 2.0f },
            { radio.x - 0.01f, radio.y + 0.02f, radio.z + radioD / 2.0f });
}

void buildPartyBus(WireModel& model)
{
    // The extrusion takes half the depth, so its near face lies at z = halfD, where the windows
    // and door are drawn.
    constexpr float bodyBottom = -0.7f, roof = 0.42f, halfL = 1.4f, halfD = 0.42f;
    addExtrusion(model,
                 { { -halfL, bodyBottom }, { halfL, bodyBottom }, { halfL, 0.3f }, { 1.32f, roof }, { -1.35f, roof },
                   { -halfL, 0.36f } },
                 halfD);

    constexpr float windowY = 0.13f;
    // Windows 0.34 wide at steps of 0.38 leave gaps of 0.04. The sixth ends at x 0.87, ahead of
    // the door's left edge at 0.97, so a seventh would run into the door.
    for (int i = 0; i < 6; ++i)
        addRect(model, Plane::facing, { -1.2f + 0.38f * static_cast<float>(i), windowY, halfD }, 0.34f, 0.26f);
    // The windscreen's top edge is at 0.27, just below 0.3 where the front wall starts to slope
    // back into the roof.
    addRect(model, Plane::side, { halfL, windowY, 0.0f }, 0.7f, 0.28f);

    // The wheels are centred on the bottom edge of the body, so bodyBottom - wheelR must equal
    // floorY: -0.7 - 0.2 = -0.9. Change either one together with the other.
    constexpr float wheelR = 0.2f;
    for (float x : { -0.85f, 0.85f })
    {
        addRing(model, Plane::facing, 16, { x, bodyBottom, halfD + 0.01f }, wheelR);
        addRing(model, Plane::facing, 8, { x, bodyBottom, halfD + 0.01f }, 0.08f);
    }
    // The far wheels get no hub ring, unlike the near ones.
    for (float x : { -0.85f, 0.85f })
        addRing(model, Plane::facing, 16, { x, bodyBottom, -halfD - 0.01f }, wheelR);

    const Vec3 door { 1.12f, -0.3f, halfD };
    constexpr float doorH = 0.72f;
    addRect(model, Plane::facing, door, 0.3f, doorH);
    addLine(model, { door.x, door.y - doorH / 2.0f, door.z }, { door.x, door.y + doorH / 2.0f, door.z });
}

// Head-on in the tunnel: the car's front with its two windows and middle door, coming towards us on the rails.
void buildSubwayCar(WireModel& model)
{
    // The car is extruded along z, so the profile is its front view and the details below are
    // drawn at z = front.
    constexpr float halfW = 0.5f, bottom = -0.8f, front = 0.95f;
    addExtrusion(model,
                 { { -halfW, bottom }, { halfW, bottom }, { halfW, -0.25f }, { 0.4f, -0.13f }, { -0.4f, -0.13f },
                   { -halfW, -0.25f } },
                 front);
    addRect(model, Plane::facing, { 0.0f, -0.2f, front }, 0.3f, 0.06f);
    for (float x : { -0.36f, 0.36f })
        addRing(model, Plane::facing, 8, { x, -0.68f, front }, 0.04f);

    constexpr float windowY = -0.42f;
    // The side windows' inner edges are at 0.16 and the door's edges at 0.12, which leaves a strip
    // of 0.04 between them.
    for (float x : { -0.3f, 0.3f })
        addRect(model, Plane::facing, { x, windowY, front }, 0.28f, 0.26f);

    addRect(model, Plane::facing, { 0.0f, -0.5f, front }, 0.24f, 0.56f);
    addRect(model, Plane::facing, { 0.0f, windowY, front }, 0.14f, 0.2f);

    // The rails run 0.03 above the sleepers and reach z 1.2, past the car's front at 0.95, so
    // track shows ahead of it.
    for (float x : { -0.3f, 0.3f })
        addLine(model, { x, -0.87f, -1.2f }, { x, -0.87f, 1.2f });
    // Counting in whole steps makes the ninth sleeper land on z 1.2, where the rails end, with no
    // rounding built up from repeated adding.
    for (int k = 0; k <= 8; ++k)
    {
        const float z = -1.2f + 0.3f * static_cast<float>(k);
        addLine(model, { -0.6f, floorY, z }, { 0.6f, floorY, z });
    }

    addTunnel(model);
}

void buildAirplaneCabin(WireModel& model)
{
    constexpr float axisY = 0.05f;
    struct Section
    {
        float x, r;
    };
    // The sections must stay in order from tail to nose. The lengthwise lines join them in
    // sequence, and the last one sets where the nose begins and how wide it is.
    constexpr Section sections[] { { -1.2f, 0.12f }, { -0.85f, 0.26f }, { -0.4f, 0.32f },
                                   { 0.1f, 0.32f },  { 0.55f, 0.32f },  { 0.9f, 0.29f } };
    for (Section s : sections)
        addRing(model, Plane::side, 16, { s.x, axisY, 0.0f }, s.r);
    // The angles pick the top, the bottom and the two sides of each ring, giving four lines along
    // the fuselage.
    for (float a : { quarterTurn, -quarterTurn, 0.0f, halfTurn })
    {
        std::vector<Vec3> stringer;
        for (Section s : sections)
            stringer.push_back({ s.x, axisY + s.r * std::sin(a), s.r * std::cos(a) });
        addPolyline(model, stringer, false);
    }

    // The nose is four quarter ellipses, 0.45 long and as wide as the last ring. Each starts where
    // a lengthwise line ends, and they meet at the tip at x 0.9 + 0.45 = 1.35.
    const Section last = sections[std::size(sections) - 1];
    constexpr float noseLength = 0.45f;
    const Vec3 noseBase { last.x, axisY, 0.0f };
    addArc(model, Plane::facing, 6, noseBase, noseLength, quarterTurn, 0.0f, last.r);
    addArc(model, Plane::facing, 6, noseBase, noseLength, -quarterTurn, 0.0f, last.r);
    addArc(model, Plane::floor, 6, noseBase, noseLength, quarterTurn, 0.0f, last.r);
    addArc(model, Plane::floor, 6, noseBase, noseLength, -quarterTurn, 0.0f, last.r);

    // At 0.15 below the axis a fuselage of radius 0.32 is about 0.28 deep, which is why the wing
    // roots start at z 0.28.
    constexpr float wingY = axisY - 0.15f;
    for (float side : { 1.0f, -1.0f })
        addPolyline(model,
                    { { 0.3f, wingY, 0.28f * side }, { -0.25f, wingY, 1.3f * side }, { -0.5f, wingY, 1.3f * side },
                      { -0.3f, wingY, 0.28f * side } },
                    true);

    addPolyline(model,
                { { -0.8f, axisY + 0.29f, 0.0f }, { -1.22f, axisY + 0.8f, 0.0f }, { -1.4f, axisY + 0.8f, 0.0f },
                  { -1.25f, axisY + 0.12f, 0.0f } },
                true);
    for (float side : { 1.0f, -1.0f })
        addPolyline(model,
                    { { -0.95f, axisY, 0.12f * side }, { -1.25f, axisY, 0.5f * side }, { -1.38f, axisY, 0.5f * side },
                      { -1.25f, axisY, 0.1f * side } },
                    true);

    constexpr float windowY = axisY + 0.08f;
    // By Pythagoras, a point 0.08 above the axis on a circle of radius 0.32 lies at z of about
    // 0.31. Both literals repeat values from above, so a new fuselage radius or window height must
    // be copied here.
    const float windowZ = std::sqrt(0.32f * 0.32f - 0.08f * 0.08f);
    for (int i = 0; i <= 10; ++i)
        addRing(model, Plane::facing, 6, { -0.7f + 0.14f * static_cast<float>(i), windowY, windowZ }, 0.035f);
}

void buildSpeedboat(WireModel& model)
{
    // The gunwale, chine and keel lines all end at the one bow point, so moving the bow reshapes
    // the whole front of the hull.
    constexpr float gunwaleY = -0.44f, chineY = -0.68f, keelY = -0.85f, sternX = -1.1f;
    const Vec3 bow { 1.35f, -0.36f, 0.0f };
    addPolyline(model,
                { { sternX, gunwaleY, 0.42f }, { 0.35f, gunwaleY, 0.46f }, bow, { 0.35f, gunwaleY, -0.46f },
                  { sternX, gunwaleY, -0.42f } },
                true);
    for (float side : { 1.0f, -1.0f })
        addPolyline(model, { { sternX, chineY, 0.36f * side }, { 0.4f, -0.7f, 0.38f * side }, bow }, false);
    addPolyline(model, { { sternX, keelY, 0.0f }, { 0.45f, -0.86f, 0.0f }, bow }, false);
    // The stern outline reuses the rear ends of the hull lines. It stays open across the top
    // because the gunwale loop already draws that edge.
    addPolyline(model,
                { { sternX, gunwaleY, 0.42f }, { sternX, chineY, 0.36f }, { sternX, keelY, 0.0f },
                  { sternX, chineY, -0.36f }, { sternX, gunwaleY, -0.42f } },
                false);

    addExtrusion(model, { { -0.5f, gunwaleY }, { 0.25f, gunwaleY }, { 0.0f, -0.1f }, { -0.42f, -0.1f } }, 0.32f);

    // The motor box hangs down from motorTop, so its centre is half its height lower. It reaches
    // forward to x -1.12, which leaves 0.02 to the stern.
    constexpr float motorX = -1.22f, motorTop = -0.2f, motorH = 0.3f;
    addBox(model, { motorX, motorTop - motorH / 2.0f, 0.0f }, { 0.2f, motorH, 0.22f });
    addLine(model, { motorX, motorTop - motorH, 0.0f }, { motorX, -0.88f, 0.0f });
    addRing(model, Plane::side, 8, { motorX, -0.84f, 0.0f }, 0.07f);

    // Three waves run behind, through and in front of the hull. Adding k to the sine shifts each
    // by one radian, so their crests don't line up.
    for (int k = 0; k <= 2; ++k)
    {
        std::vector<Vec3> wave;
        for (int i = 0; i <= 30; ++i)
        {
            // Thirty steps over 2.8 units give about eleven per wavelength, enough for the sine to
            // look smooth.
            const float x = -1.4f + 2.8f * static_cast<float>(i) / 30.0f;
            wave.push_back({ x, -0.85f + 0.04f * std::sin(6.0f * x + static_cast<float>(k)),
                             -0.7f + 0.7f * static_cast<float>(k) });
        }
        addPolyline(model, wave, false);
    }
}

// The rider stands on the pedals; the speaker rides on the rear rack.
void buildDeliveryBikeSpeaker(WireModel& model)
{
    constexpr float wheelR = 0.36f, wheelX = 0.68f;
    // Lifting the hub by one wheel radius rests both wheels on the floor, and the frame and fork
    // lines start from the same hubs.
    constexpr float hubY = floorY + wheelR;
    for (float x : { -wheelX, wheelX })
    {
        addRing(model, Plane::facing, 20, { x, hubY, 0.0f }, wheelR);
        // Each line is a full diameter, so three of them, 60 degrees apart, make six spokes.
        for (int k = 0; k < 3; ++k)
        {
            const float a = halfTurn * static_cast<float>(k) / 3.0f;
            const float dx = wheelR * std::cos(a), dy = wheelR * std::sin(a);
            addLine(model, { x - dx, hubY - dy, 0.0f }, { x + dx, hubY + dy, 0.0f });
        }
    }

    const Vec3 rearHub { -wheelX, hubY, 0.0f }, frontHub { wheelX, hubY, 0.0f };
    const Vec3 bottomBracket { -0.05f, -0.58f, 0.0f }, seatTop { -0.22f, -0.05f, 0.0f };
    const Vec3 headTop { 0.45f, -0.05f, 0.0f }, headBottom { 0.5f, -0.2f, 0.0f };
    // The wheel's top is at -0.54 + 0.36 = -0.18, so the rack clears it by 0.06.
    constexpr float rackY = -0.12f;
    addPolyline(model, { bottomBracket, seatTop, headTop, headBottom }, true);
    addLine(model, rearHub, bottomBracket);
    addLine(model, rearHub, seatTop);
    addLine(model, { -0.3f, rackY, 0.0f }, { -1.0f, rackY, 0.0f });
    addLine(model, rearHub, { -0.9f, rackY, 0.0f });

    const Vec3 stemTop { 0.42f, 0.08f, 0.0f };
    addLine(model, headBottom, frontHub);
    addLine(model, headTop, stemTop);

    constexpr float barHalf = 0.22f;
    addLine(model, { stemTop.x, stemTop.y, -barHalf }, { stemTop.x, stemTop.y, barHalf });
    for (float side : { -1.0f, 1.0f })
        addLine(model, { stemTop.x, stemTop.y, barHalf * side }, { stemTop.x - 0.1f, stemTop.y, (barHalf + 0.02f) * side });

    constexpr float saddleY = 0.05f;
    addLine(model, seatTop, { -0.25f, saddleY, 0.0f });
    addPolyline(model, { { -0.38f, saddleY, 0.0f }, { -0.12f, saddleY, 0.0f }, { -0.2f, saddleY - 0.04f, 0.0f } }, true);

    constexpr float speakerSize = 0.44f;
    // Half the speaker's size is added because boxes are placed by centre. Its bottom ends up 0.02
    // above the rack, whatever size is chosen.
    addSpeakerBox(model, { -wheelX, rackY + 0.02f + speakerSize / 2.0f, 0.0f }, speakerSize, speakerSize, 0.4f);

    addFigure(model, { bottomBracket.x - 0.03f, bottomBracket.y, 0.0f }, 1.25f);
}

// The car from the side with its trunk showing, someone curled up inside it, clear of the far wheel.
void buildLockedInTheTrunk(WireModel& model)
{
    constexpr float carScale = 1.1f;
    const Vec3 car { 0.12f, carCentreY(carScale), 0.0f };
    addCar(model, car, carScale);

    // The trunk and the person are placed from the car's rear end, taken as 1.25 behind its centre
    // at scale 1. That gives x -1.255 here. Their heights are fixed numbers, so a new car scale
    // needs those adjusted by hand.
    const float rearX = car.x - 1.25f * carScale;
    addBox(model, { rearX + 0.34f, -0.39f, 0.0f }, { 0.68f, 0.44f, 0.9f });

    // Curled up with the knees at the chest: head, rounded back, folded legs, one arm round the knees.
    constexpr float bodyZ = 0.2f;
    const float x0 = rearX + 0.1f;
    addRing(model, Plane::facing, 12, { x0, -0.27f, bodyZ }, 0.085f);
    // The back sweeps over the top from behind the head to about x0 + 0.40, y -0.44, which is the
    // hip where the legs begin. Its highest point, -0.19, stays under the trunk's top at -0.17.
    addArc(model, Plane::facing, 8, { x0 + 0.22f, -0.38f, bodyZ }, 0.19f, 2.5f, -0.3f);
    const Vec3 hip { x0 + 0.4f, -0.44f, bodyZ };
    addPolyline(model, { hip, { x0 + 0.12f, -0.42f, bodyZ }, { x0 + 0.3f, -0.55f, bodyZ } }, false);
    addPolyline(model, { { x0 + 0.1f, -0.34f, bodyZ }, { x0 + 0.06f, -0.44f, bodyZ }, { x0 + 0.14f, -0.47f, bodyZ } },
                false);
}

void buildHelicopterHeadset(WireModel& model)
{
    // The cabin's side: a teardrop with the glazed nose to the right, tapering into the tail boom.
    addExtrusion(model,
                 { { 0.35f, -0.52f }, { 0.65f, -0.45f }, { 0.78f, -0.22f }, { 0.6f, 0.04f }, { 0.2f, 0.15f },
                   { -0.15f, 0.12f }, { -0.38f, -0.05f }, { -0.38f, -0.3f }, { -0.05f, -0.5f } },
                 0.26f);
    // Both boom lines start on the cabin's flat rear edge and close in from 0.15 apart to 0.06 at
    // the tail.
    constexpr float tailX = -1.35f;
    addLine(model, { -0.38f, -0.05f, 0.0f }, { tailX, 0.08f, 0.0f });
    addLine(model, { -0.38f, -0.2f, 0.0f }, { tailX, 0.02f, 0.0f });
    addPolyline(model, { { tailX, 0.02f, 0.0f }, { -1.45f, 0.32f, 0.0f }, { -1.3f, 0.3f, 0.0f }, { tailX + 0.03f, 0.08f, 0.0f } },
                false);
    addRing(model, Plane::facing, 8, { tailX, 0.1f, 0.03f }, 0.12f);

    const Vec3 mastFoot { 0.15f, 0.14f, 0.0f };
    const Vec3 hub { mastFoot.x, 0.35f, 0.0f };
    addLine(model, mastFoot, hub);

    // The 0.4 radian offset turns the four blades away from the x and z axes, so none points
    // straight at the viewer. The rim has the same radius, so the blade tips lie on it.
    constexpr float rotorR = 1.25f, bladeAngle = 0.4f;
    for (int k = 0; k < 4; ++k)
    {
        const float a = bladeAngle + quarterTurn * static_cast<float>(k);
        addLine(model, hub, { hub.x + rotorR * std::cos(a), hub.y, hub.z + rotorR * std::sin(a) });
    }
    addRing(model, Plane::floor, 32, hub, rotorR);

    constexpr float skidY = -0.82f, skidZ = 0.3f;
    for (float z : { -skidZ, skidZ })
        addPolyline(model, { { -0.35f, skidY, z }, { 0.65f, skidY, z }, { 0.8f, skidY + 0.1f, z } }, false);
    // The struts start on the cabin's underside at 0.8 of the skid's z, which is 0.24 and so
    // inside the half depth of 0.26, then spread outwards to the skids.
    for (float x : { -0.05f, 0.4f })
        for (float z : { -skidZ, skidZ })
            addLine(model, { x, -0.5f, z * 0.8f }, { x, skidY, z });
}
} // namespace

// Slots run from 0 to 9. Any other value leaves the model as it was.
void buildOnTheMoveScene(int slot, WireModel& model)
{
    switch (slot)
    {
        case 0: buildBumpingInTheCar(model); break;
        case 1: buildBassLeakingFromACar(model); break;
        case 2: buildTaxiRadio(model); break;
        case 3: buildPartyBus(model); break;
        case 4: buildSubwayCar(model); break;
        case 5: buildAirplaneCabin(model); break;
        case 6: buildSpeedboat(model); break;
        case 7: buildDeliveryBikeSpeaker(model); break;
        case 8: buildLockedInTheTrunk(model); break;
        case 9: buildHelicopterHeadset(model); break;
        default: break;
    }
}
