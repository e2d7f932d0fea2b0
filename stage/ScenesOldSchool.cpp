/*
 * Draws ten wire-frame scenes of older audio and video equipment by adding lines, rings, boxes and
 * polylines to a WireModel. The entry point at the end picks one builder by slot number, and that
 * builder works through its object part by part with hard-coded coordinates. Nothing is kept
 * between calls: the model passed by reference is the only output, and the small geometry helpers
 * return plain points. Because the parts are wires placed by number, a detail sits on a face only
 * when its z matches the depth given to the body, which is why many builders name that depth once
 * and reuse it.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <vector>

namespace
{
// Draws a full turn by handing addArc the angles 0 to kFullTurn. Callers wanting a circle leave r2
// out, and the negative default is then passed on unchanged. The unnamed namespace keeps this
// helper local, so another source file can define the same name.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

// A cabinet outline with straight sides from bottomY up to shoulderY and a half-elliptic top. The
// arch starts and ends on the shoulders, so both shoulder points appear twice.
std::vector<Vec2> archedProfile(float bottomY, float halfWidth, float shoulderY, float archHeight, int archSteps)
{
    // The points run bottom left, bottom right, right shoulder, then over the arch to the left,
    // which is the order an outline needs. The total is archSteps + 5, so 10 steps give 15 points.
    // archSteps must be above zero because it is the divisor for theta.
    std::vector<Vec2> profile { { -halfWidth, bottomY }, { halfWidth, bottomY }, { halfWidth, shoulderY } };
    for (int k = 0; k <= archSteps; ++k)
    {
        // Theta runs from 0 to about pi, so x goes from +halfWidth to -halfWidth while the sine
        // lifts y to shoulderY + archHeight at the middle step. For the radio that peak is 0.2 +
        // 0.3 = 0.5.
        const float theta = 3.1416f * static_cast<float>(k) / static_cast<float>(archSteps);
        profile.push_back({ halfWidth * std::cos(theta), shoulderY + archHeight * std::sin(theta) });
    }
    profile.push_back({ -halfWidth, shoulderY });
    return profile;
}

// A point at angle theta on the circle of radius r around centre, in the plane spanned by e1, e2.
Vec3 onCircle(Vec3 centre, Vec3 e1, Vec3 e2, float r, float theta)
{
    // The circle keeps its radius only if e1 and e2 are unit vectors at right angles; otherwise
    // the result is a stretched or skewed ellipse. Theta 0 lands on the e1 side and a quarter turn
    // on the e2 side.
    const float c = r * std::cos(theta);
    const float s = r * std::sin(theta);
    return { centre.x + c * e1.x + s * e2.x, centre.y + c * e1.y + s * e2.y, centre.z + c * e1.z + s * e2.z };
}

void buildOldAmRadio(WireModel& model)
{
    // The depth 0.3 given here is also the z of the speaker, dial and knobs below, so changing one
    // without the other would leave those details floating or buried.
    addExtrusion(model, archedProfile(-0.65f, 0.95f, 0.2f, 0.3f, 10), 0.3f);
    addRing(model, Plane::facing, 19, { -0.4f, -0.2f, 0.3f }, 0.32f);
    addRing(model, Plane::facing, 12, { -0.4f, -0.2f, 0.3f }, 0.2f);
    // The grille bars are centred on the speaker: x steps 0.1 to either side of -0.4, and y
    // reaches 0.27 above and below -0.2.
    for (const float x : { -0.6f, -0.5f, -0.4f, -0.3f, -0.2f })
        addLine(model, { x, -0.47f, 0.3f }, { x, 0.07f, 0.3f });
    addRect(model, Plane::facing, { 0.42f, 0.05f, 0.3f }, 0.7f, 0.2f);
    // Eight dial marks run from x = 0.12 to 0.12 + 7 * 0.085 = 0.715, inside the dial, which spans
    // 0.07 to 0.77.
    for (int k = 0; k < 8; ++k)
    {
        const float x = 0.12f + 0.085f * static_cast<float>(k);
        addLine(model, { x, 0.0f, 0.3f }, { x, 0.06f, 0.3f });
    }
    addRing(model, Plane::facing, 12, { 0.25f, -0.35f, 0.3f }, 0.1f);
    addRing(model, Plane::facing, 12, { 0.6f, -0.35f, 0.3f }, 0.1f);
    addLine(model, { 0.6f, 0.45f, 0.0f }, { 1.2f, 1.05f, -0.1f });
}

void buildFmStation(WireModel& model)
{
    constexpr float front = 0.25f;
    // The box is centred on z = 0 and addBox takes full sizes, so a depth of twice front puts its
    // face exactly at z = front, where the controls are drawn.
    addBox(model, { 0.0f, -0.2f, 0.0f }, { 2.5f, 1.0f, 2.0f * front });

    for (const float x : { -0.8f, 0.8f })
        addDriver(model, { x, -0.22f, front }, 0.34f);

    constexpr Vec3 display { 0.0f, 0.08f, front };
    addRect(model, Plane::facing, display, 0.62f, 0.24f);
    for (int k = 0; k < 7; ++k)
    {
        // Seven marks are spread evenly about the display centre, from -0.24 to +0.24, which
        // leaves a margin inside the display's half width of 0.31.
        const float x = display.x - 0.24f + 0.08f * static_cast<float>(k);
        addLine(model, { x, display.y - 0.1f, front }, { x, display.y - 0.04f, front });
    }
    // The tuning needle stands at 0.07, just left of the mark at 0.08, and is taller than the
    // marks so that it can be told apart from them.
    addLine(model, { 0.07f, display.y - 0.1f, front }, { 0.07f, display.y + 0.1f, front });

    addRing(model, Plane::facing, 14, { 0.0f, -0.36f, front }, 0.11f);
    // The pointer is 0.1 long (0.06 across and 0.08 up), so it ends just inside the knob's 0.11
    // radius.
    addLine(model, { 0.0f, -0.36f, front }, { 0.06f, -0.28f, front });

    // Two copies of the handle, at z = -0.08 and 0.08, suggest its thickness. Their ends rest at y
    // = 0.3, the top of the box (-0.2 + 0.5), so the polylines stay open.
    for (const float z : { -0.08f, 0.08f })
        addPolyline(model, { { -0.8f, 0.3f, z }, { -0.66f, 0.62f, z }, { 0.66f, 0.62f, z }, { 0.8f, 0.3f, z } }, false);

    addLine(model, { 1.05f, 0.3f, -0.15f }, { 1.4f, 1.2f, -0.3f });
    addRing(model, Plane::facing, 8, { 1.4f, 1.2f, -0.3f }, 0.035f);
}

void buildLateNightShortwave(WireModel& model)
{
    constexpr float front = 0.28f;
    addBox(model, { 0.0f, -0.4f, 0.0f }, { 2.3f, 1.0f, 2.0f * front });

    constexpr Vec3 window { 0.0f, -0.12f, front };
    addRoundedRect(model, Plane::facing, window, 1.9f, 0.34f, 0.06f);

    for (int k = 0; k < 12; ++k)
    {
        // Twelve marks span -0.825 to +0.825, symmetric within the 1.9 wide window. They share a
        // baseline, and those at k = 0, 3, 6 and 9 are longer, like the labelled steps of a scale.
        const float x = -0.825f + 0.15f * static_cast<float>(k);
        const float length = (k % 3 == 0) ? 0.14f : 0.08f;
        addLine(model, { x, window.y - 0.12f, front }, { x, window.y - 0.12f + length, front });
    }

    for (const float x : { -0.65f, 0.0f, 0.65f })
    {
        addRing(model, Plane::facing, 16, { x, -0.62f, front }, 0.13f);
        addRing(model, Plane::facing, 10, { x, -0.62f, front }, 0.06f);
    }

    // A telescopic antenna, each section thinner than the one it slides from.
    const Vec3 joints[] = { { 0.95f, 0.1f, -0.15f }, { 0.55f, 0.48f, -0.22f }, { 0.12f, 0.86f, -0.29f }, { -0.35f, 1.22f, -0.36f } };
    // Four joints make three sections, so the loop stops at 3 to keep joints[i + 1] in range. The
    // ring at each section's far end shrinks from 0.04 to 0.03 to 0.02; a fourth section would
    // need a smaller step, since 0.04 - 0.03 leaves almost no radius.
    for (int i = 0; i < 3; ++i)
    {
        addLine(model, joints[i], joints[i + 1]);
        addRing(model, Plane::facing, 8, joints[i + 1], 0.04f - 0.01f * static_cast<float>(i));
    }
}

void buildWornVinyl(WireModel& model)
{
    constexpr float plinthTop = -0.5f;
    constexpr float plinthHeight = 0.3f;
    constexpr float feetHeight = 0.1f;
    // The box is placed by its centre, so half the height is taken off plinthTop. The plinth then
    // spans y = -0.8 to -0.5, and everything above it is measured from plinthTop.
    addBox(model, { 0.0f, plinthTop - 0.5f * plinthHeight, 0.0f }, { 2.6f, plinthHeight, 1.9f });

    constexpr Vec3 spindle { -0.3f, plinthTop + 0.02f, 0.05f };
    // The concentric rings share one centre raised 0.02 above the plinth, so the record does not
    // lie in the same plane as the plinth's top.
    addRing(model, Plane::floor, 40, spindle, 0.82f);
    addRing(model, Plane::floor, 32, spindle, 0.66f);
    addRing(model, Plane::floor, 28, spindle, 0.5f);

    addRing(model, Plane::floor, 16, spindle, 0.26f);
    addRing(model, Plane::floor, 6, spindle, 0.03f);

    constexpr Vec3 pivot { 0.9f, plinthTop, -0.5f };
    constexpr float pivotR = 0.12f;
    constexpr float pivotTop = plinthTop + 0.14f;
    // The pivot is a cylinder made of two floor rings joined by two upright lines at its left and
    // right extremes, enough to read as a solid from the front.
    addRing(model, Plane::floor, 12, pivot, pivotR);
    addRing(model, Plane::floor, 12, { pivot.x, pivotTop, pivot.z }, pivotR);
    for (const float x : { -pivotR, pivotR })
        addLine(model, { pivot.x + x, plinthTop, pivot.z }, { pivot.x + x, pivotTop, pivot.z });

    constexpr Vec3 headshell { 0.12f, plinthTop + 0.08f, 0.55f };
    // The arm bends from the pivot to the headshell's top right edge: half the shell's 0.2 width
    // gives the +0.1 in x, and half its 0.04 height gives the +0.02 in y. If the headshell box is
    // resized, those offsets must follow.
    addPolyline(model, { { pivot.x, pivotTop, pivot.z }, { 0.85f, pivotTop, 0.1f }, { 0.55f, pivotTop - 0.01f, 0.45f }, { headshell.x + 0.1f, headshell.y + 0.02f, headshell.z } }, false);

    addBox(model, headshell, { 0.2f, 0.04f, 0.14f });

    constexpr float weightZ = pivot.z - 0.3f;
    // The stub extends behind the pivot, along negative z. The two rings that form the
    // counterweight face the viewer because that puts their common axis along the stub.
    addLine(model, { pivot.x, pivotTop, pivot.z }, { pivot.x, pivotTop, weightZ });
    addRing(model, Plane::facing, 12, { pivot.x, pivotTop, weightZ + 0.05f }, 0.08f);
    addRing(model, Plane::facing, 12, { pivot.x, pivotTop, weightZ - 0.08f }, 0.08f);

    // The feet reach from the floor at y = -0.9 up to -0.8, which is the plinth's underside.
    // feetHeight therefore has to equal the gap that plinthTop and plinthHeight leave.
    for (const float x : { -1.15f, 1.15f })
        for (const float z : { -0.8f, 0.8f })
            addBox(model, { x, -0.9f + 0.5f * feetHeight, z }, { 0.18f, feetHeight, 0.18f });
}

void buildGramophone(WireModel& model)
{
    constexpr Vec3 baseCentre { -0.45f, -0.72f, 0.0f };
    addBox(model, baseCentre, { 1.1f, 0.36f, 0.9f });
    addRing(model, Plane::floor, 24, { baseCentre.x, -0.53f, 0.05f }, 0.36f);

    constexpr Vec3 postFoot { -0.05f, -0.54f, -0.3f };
    constexpr Vec3 throatStart { postFoot.x, -0.1f, postFoot.z };
    // The post's centre and height are both derived from its two ends, so it spans y = -0.54, the
    // top of the base, to -0.1, where the horn begins.
    addBox(model, { postFoot.x, 0.5f * (postFoot.y + throatStart.y), postFoot.z }, { 0.07f, throatStart.y - postFoot.y, 0.07f });

    // The horn flares exponentially along a straight axis rising towards the viewer's right.
    const Vec3 axis { 0.451f, 0.551f, 0.702f };
    // e1 is a horizontal unit vector at right angles to the axis, and e2 is the cross product of
    // axis and e1. Together they span the plane of each horn ring. This relies on the axis having
    // a length close to 1 and not being vertical, since a vertical axis would make the divisor
    // zero.
    const Vec3 e1 { axis.z / std::hypot(axis.x, axis.z), 0.0f, -axis.x / std::hypot(axis.x, axis.z) };
    const Vec3 e2 { axis.y * e1.z - axis.z * e1.y, axis.z * e1.x - axis.x * e1.z, axis.x * e1.y - axis.y * e1.x };
    constexpr float hornLength = 1.05f;
    constexpr float throatEnd = 0.3f;
    constexpr float throatR = 0.05f;
    constexpr float mouthR = 0.64f;
    // The rate is chosen so that the exponential starts at throatR when s = throatEnd and reaches
    // mouthR when s = 1. Here it is ln(0.64 / 0.05) / 0.7, about 3.64.
    const float flare = std::log(mouthR / throatR) / (1.0f - throatEnd);
    const auto axisPoint = [&](float s) {
        return Vec3 { throatStart.x + s * hornLength * axis.x, throatStart.y + s * hornLength * axis.y, throatStart.z + s * hornLength * axis.z };
    };
    // The parameter s is the fraction of the horn's length. Up to throatEnd the radius grows
    // linearly from 0.035 to 0.05, then exponentially, and both formulas give 0.05 at s = 0.3, so
    // there is no step. At s = 0.75 the radius is about 0.26, which shows how late the horn opens.
    const auto radius = [&](float s) { return s <= throatEnd ? 0.7f * throatR + 0.3f * throatR * s / throatEnd : throatR * std::exp(flare * (s - throatEnd)); };
    const auto addHornRing = [&](float s, int n) {
        std::vector<Vec3> ring;
        // Running i up to and including n repeats the starting point, which closes the ring even
        // though the polyline is drawn open.
        for (int i = 0; i <= n; ++i)
            ring.push_back(onCircle(axisPoint(s), e1, e2, radius(s), kFullTurn * static_cast<float>(i) / static_cast<float>(n)));
        addPolyline(model, ring, false);
    };

    addHornRing(0.0f, 8);
    addHornRing(throatEnd, 8);
    // Four straight lines a quarter turn apart are enough for the throat, because its radius
    // changes linearly there. The flared part needs the curved seams below.
    for (int k = 0; k < 4; ++k)
    {
        const float theta = 1.5708f * static_cast<float>(k);
        addLine(model, onCircle(axisPoint(0.0f), e1, e2, radius(0.0f), theta), onCircle(axisPoint(throatEnd), e1, e2, radius(throatEnd), theta));
    }

    addHornRing(0.75f, 20);
    addHornRing(1.0f, 36);
    constexpr int petals = 10;
    constexpr int steps = 7;
    for (int k = 0; k < petals; ++k)
    {
        const float theta = kFullTurn * static_cast<float>(k) / static_cast<float>(petals);
        std::vector<Vec3> seam;
        // Each seam has eight points from s = 0.3 to 1.0 in steps of 0.1, so it starts on the
        // throat ring and ends at the mouth's radius. More steps would smooth the curve without
        // moving its ends.
        for (int i = 0; i <= steps; ++i)
        {
            const float s = throatEnd + (1.0f - throatEnd) * static_cast<float>(i) / static_cast<float>(steps);
            seam.push_back(onCircle(axisPoint(s), e1, e2, radius(s), theta));
        }
        addPolyline(model, seam, false);
    }
}

void buildMixtapeCassette(WireModel& model)
{
    constexpr float halfDepth = 0.07f;
    constexpr float left = -1.25f;
    constexpr float right = 1.25f;
    constexpr float bottom = -0.62f;
    constexpr float top = 0.92f;
    constexpr float corner = 0.08f;
    // Cutting each corner by 0.08 turns the rectangle into eight points, listed in order round the
    // shell. The shell's half depth is also the z of every detail on its face.
    addExtrusion(model,
                 { { left + corner, bottom }, { right - corner, bottom }, { right, bottom + corner }, { right, top - corner },
                   { right - corner, top }, { left + corner, top }, { left, top - corner }, { left, bottom + corner } },
                 halfDepth);
    // The raised strip is left open because both of its ends lie on the shell's bottom edge, which
    // already closes the shape.
    addPolyline(model, { { -0.75f, bottom, halfDepth }, { -0.58f, -0.3f, halfDepth }, { 0.58f, -0.3f, halfDepth }, { 0.75f, bottom, halfDepth } }, false);

    constexpr Vec3 window { 0.0f, 0.12f, halfDepth };
    addRoundedRect(model, Plane::facing, window, 1.5f, 0.42f, 0.08f);

    for (const float x : { -0.5f, 0.5f })
    {
        const Vec3 hub { x, window.y, halfDepth };
        addRing(model, Plane::facing, 16, hub, 0.14f);
        addRing(model, Plane::facing, 10, hub, 0.075f);
        for (int k = 0; k < 6; ++k)
        {
            // Six teeth stand 60 degrees apart, each starting on the inner ring at radius 0.075
            // and pointing inwards to 0.045.
            const float theta = 1.0472f * static_cast<float>(k);
            addLine(model, { x + 0.075f * std::cos(theta), hub.y + 0.075f * std::sin(theta), halfDepth },
                    { x + 0.045f * std::cos(theta), hub.y + 0.045f * std::sin(theta), halfDepth });
        }
    }

    constexpr Vec3 label { 0.0f, 0.6f, halfDepth };
    addRect(model, Plane::facing, label, 2.2f, 0.4f);
    std::vector<Vec3> title;
    for (int i = 0; i <= 24; ++i)
    {
        // The handwriting is two sine waves of different pace added together, so the line does not
        // repeat evenly. It strays at most 0.07 from the label's centre, well within the label's
        // half height of 0.2.
        const float x = -0.8f + 1.6f * static_cast<float>(i) / 24.0f;
        title.push_back({ x, label.y + 0.05f * std::sin(19.0f * x) + 0.02f * std::sin(7.0f * x), halfDepth });
    }
    addPolyline(model, title, false);
}

void buildWalkman(WireModel& model)
{
    constexpr Vec3 body { -0.42f, -0.42f, 0.0f };
    constexpr Vec3 bodySize { 1.3f, 0.9f, 0.3f };
    constexpr float front = 0.5f * bodySize.z;
    addBox(model, body, bodySize);

    constexpr Vec3 window { body.x, body.y + 0.05f, front };
    addRoundedRect(model, Plane::facing, window, 0.85f, 0.36f, 0.05f);

    for (const float dx : { -0.22f, 0.22f })
    {
        addRing(model, Plane::facing, 12, { window.x + dx, window.y, front }, 0.1f);
        addRing(model, Plane::facing, 8, { window.x + dx, window.y, front }, 0.045f);
    }

    constexpr float bodyTop = body.y + 0.5f * bodySize.y;
    // The buttons are 0.1 tall and centred 0.05 above bodyTop, so they stand on the case. A pitch
    // of 0.22 and a width of 0.15 leave gaps of 0.07.
    for (int k = 0; k < 4; ++k)
        addBox(model, { body.x - 0.42f + 0.22f * static_cast<float>(k), bodyTop + 0.05f, 0.0f }, { 0.15f, 0.1f, 0.16f });

    constexpr Vec3 bandCentre { 0.6f, 0.55f, 0.0f };
    constexpr float bandR = 0.52f;
    // Two half circles 0.05 apart form the headband. Their ends stop at the band centre's height,
    // and the cups, centred 0.12 lower with a radius of 0.17, reach up past them.
    addArc(model, Plane::facing, 18, bandCentre, bandR, 0.0f, 3.1416f);
    addArc(model, Plane::facing, 18, bandCentre, bandR - 0.05f, 0.0f, 3.1416f);

    constexpr float cupY = bandCentre.y - 0.12f;
    for (const float x : { bandCentre.x - bandR, bandCentre.x + bandR })
    {
        addRing(model, Plane::facing, 16, { x, cupY, 0.0f }, 0.17f);
        addRing(model, Plane::facing, 12, { x, cupY, 0.0f }, 0.1f);
    }

    // The cable sags from the jack on the body's side to the bottom of the right cup.
    constexpr Vec2 jack { body.x + 0.5f * bodySize.x, bodyTop - 0.1f };
    constexpr Vec2 cupBottom { bandCentre.x + bandR, cupY - 0.17f };
    constexpr float sag = 0.55f;
    std::vector<Vec3> cable;
    for (int i = 0; i <= 12; ++i)
    {
        const float t = static_cast<float>(i) / 12.0f;
        // The cable is a straight run from jack to cup lowered by a half sine, which is zero at
        // both ends, so the end points stay attached whatever the sag. Halfway, y is 0.095 - 0.55
        // = -0.455.
        cable.push_back({ jack.x + t * (cupBottom.x - jack.x), jack.y + t * (cupBottom.y - jack.y) - sag * std::sin(3.1416f * t), 0.05f });
    }
    addPolyline(model, cable, false);
}

void buildOldVhsTape(WireModel& model)
{
    constexpr Vec3 cassette { 0.0f, -0.46f, 0.4f };
    constexpr Vec3 cassetteSize { 1.9f, 0.86f, 0.2f };
    constexpr float front = cassette.z + 0.5f * cassetteSize.z;
    addBox(model, cassette, cassetteSize);

    constexpr Vec3 window { 0.0f, cassette.y + 0.08f, front };
    addRect(model, Plane::facing, window, 1.3f, 0.4f);

    for (const float x : { -0.4f, 0.4f })
    {
        const Vec3 reel { x, window.y, front };
        addRing(model, Plane::facing, 18, reel, 0.19f);
        addRing(model, Plane::facing, 8, reel, 0.06f);
        for (int k = 0; k < 3; ++k)
        {
            // The three spokes stand 120 degrees apart starting at 30 degrees, and join the hub
            // ring to the outer ring by reusing their radii.
            const float theta = 0.5236f + 2.0944f * static_cast<float>(k);
            addLine(model, { x + 0.06f * std::cos(theta), reel.y + 0.06f * std::sin(theta), front },
                    { x + 0.19f * std::cos(theta), reel.y + 0.19f * std::sin(theta), front });
        }
    }

    // The screen shows the rolling bands of a worn tape.
    constexpr Vec3 screen { 0.0f, 0.6f, -0.5f };
    constexpr float screenW = 2.2f;
    addScreen(model, screen, screenW, 1.1f);
    // Each band is three dashes of 0.42 with gaps of 0.28. The different starting x staggers the
    // two rows, and the lower one ends at 0.67 + 0.42 = 1.09, just inside the screen's edge at
    // 1.1.
    for (const Vec2 band : { Vec2 { -0.95f, 0.82f }, Vec2 { -0.73f, 0.34f } })
        for (int i = 0; i < 3; ++i)
        {
            const float x0 = band.x + 0.7f * static_cast<float>(i);
            addLine(model, { x0, band.y, screen.z }, { x0 + 0.42f, band.y, screen.z });
        }
}

void buildStudioTape(WireModel& model)
{
    constexpr float front = 0.0f;
    // The panel's centre is set back by half its depth so that its face lies at z = front; the
    // reels then sit 0.03 ahead of it.
    addBox(model, { 0.0f, 0.1f, front - 0.15f }, { 2.5f, 2.0f, 0.3f });

    constexpr float reelY = 0.5f;
    constexpr float reelR = 0.5f;
    constexpr float packR = 0.3f;
    constexpr float hubR = 0.08f;
    for (const float x : { -0.62f, 0.62f })
    {
        const Vec3 reel { x, reelY, front + 0.03f };
        addRing(model, Plane::facing, 32, reel, reelR);
        addRing(model, Plane::facing, 20, reel, packR);
        addRing(model, Plane::facing, 8, reel, hubR);
        for (int k = 0; k < 3; ++k)
        {
            const float theta = 1.5708f + 2.0944f * static_cast<float>(k);
            addLine(model, { x + hubR * std::cos(theta), reelY + hubR * std::sin(theta), reel.z },
                    { x + reelR * std::cos(theta), reelY + reelR * std::sin(theta), reel.z });
        }
    }

    // Tape leaves the left pack, runs round two guides past the heads and back up to the right pack.
    constexpr float guideY = -0.28f;
    constexpr float guideR = 0.05f;
    // The path touches the outer side of each pack at x = 0.92 either way, and one short diagonal
    // stands for the bend round each guide. Its lowest run is at y = -0.33, which is also the top
    // edge of the three heads, so the tape passes along them.
    addPolyline(model, { { -0.62f - packR, reelY, front + 0.03f }, { -0.8f - guideR, guideY, front }, { -0.8f, guideY - guideR, front },
                         { 0.8f, guideY - guideR, front }, { 0.8f + guideR, guideY, front }, { 0.62f + packR, reelY, front + 0.03f } },
                 false);
    for (const float x : { -0.8f, 0.8f })
        addRing(model, Plane::facing, 8, { x, guideY, front }, guideR);
    for (const float x : { -0.3f, 0.0f, 0.3f })
        addRect(model, Plane::facing, { x, guideY - 0.1f, front }, 0.16f, 0.1f);

    for (int k = 0; k < 5; ++k)
        addRect(model, Plane::facing, { -0.6f + 0.3f * static_cast<float>(k), -0.68f, front }, 0.2f, 0.12f);
}

void buildDinerJukebox(WireModel& model)
{
    constexpr float halfWidth = 0.8f;
    constexpr float shoulderY = 0.35f;
    constexpr float archHeight = 0.78f;
    constexpr float front = 0.35f;
    addExtrusion(model, archedProfile(-0.9f, halfWidth, shoulderY, archHeight, 12), front);

    constexpr int windowSteps = 10;
    // The first two points form the flat sill and the arch then runs right to left from the
    // shoulder height. Closing the polyline draws the left side back down to the sill.
    std::vector<Vec3> window { { -0.55f, 0.05f, front }, { 0.55f, 0.05f, front } };
    for (int k = 0; k <= windowSteps; ++k)
    {
        const float theta = 3.1416f * static_cast<float>(k) / static_cast<float>(windowSteps);
        window.push_back({ 0.55f * std::cos(theta), shoulderY + 0.5f * std::sin(theta), front });
    }
    addPolyline(model, window, true);

    constexpr Vec3 speaker { 0.0f, -0.48f, front };
    addRing(model, Plane::facing, 24, speaker, 0.3f);
    addRing(model, Plane::facing, 12, speaker, 0.12f);

    for (int k = 0; k < 7; ++k)
    {
        const float x = -0.45f + 0.15f * static_cast<float>(k);
        addLine(model, { x, -0.85f, front }, { x, -0.12f, front });
    }

    // The lit tube that follows the cabinet's arch.
    constexpr float inset = 0.1f;
    std::vector<Vec3> tube { { -halfWidth + inset, -0.85f, front } };
    // Counting k down makes the arch run left to right, continuing from the tube's left foot.
    // Counting up would draw a diagonal across the cabinet first. The inset narrows both width and
    // arch height, so the peak is at 0.35 + 0.68 = 1.03 against the cabinet's 1.13.
    for (int k = 12; k >= 0; --k)
    {
        const float theta = 3.1416f * static_cast<float>(k) / 12.0f;
        tube.push_back({ (halfWidth - inset) * std::cos(theta), shoulderY + (archHeight - inset) * std::sin(theta), front });
    }
    tube.push_back({ halfWidth - inset, -0.85f, front });
    addPolyline(model, tube, false);
}
} // namespace

void buildOldSchoolScene(int slot, WireModel& model)
{
    // A slot outside 0 to 9 adds nothing and reports nothing. The builders only add to the model,
    // so any clearing is up to the caller.
    switch (slot)
    {
        case 0: buildOldAmRadio(model); break;
        case 1: buildFmStation(model); break;
        case 2: buildLateNightShortwave(model); break;
        case 3: buildWornVinyl(model); break;
        case 4: buildGramophone(model); break;
        case 5: buildMixtapeCassette(model); break;
        case 6: buildWalkman(model); break;
        case 7: buildOldVhsTape(model); break;
        case 8: buildStudioTape(model); break;
        case 9: buildDinerJukebox(model); break;
        default: break;
    }
}
