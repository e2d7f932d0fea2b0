/*
 * Draws ten wire-frame scenes about calls, radios and announcements into a WireModel supplied by
 * the caller. A switch at the end maps a slot number to one builder, which adds its parts in turn
 * and keeps no state afterwards. Objects are composed from shared primitives such as boxes, rings
 * and ready-made phones and figures, with positions worked out from a few named heights and
 * depths. Flat drawings on a surface are usually set slightly in front of it in z, so layers stay
 * distinct.
 */
#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <cmath>
#include <vector>

namespace
{
// Forwards a full turn to addArc. Leaving r2 out asks for a circle, while the visor of the helmet
// scene passes a second radius to get an ellipse.
void addRing(WireModel& model, Plane plane, int n, Vec3 centre, float r, float r2 = -1.0f)
{
    addArc(model, plane, n, centre, r, 0.0f, kFullTurn, r2);
}

// A star of `points` tips alternating between two radii, facing the viewer.
void addStar(WireModel& model, Vec3 centre, int points, float outer, float inner)
{
    // The outline has two vertices per point, with even ones on the outer radius. It starts at 90
    // degrees, so the first tip points straight up, and each step turns by pi / points: 30 degrees
    // for six points. With zero points the loop does not run and the outline is empty.
    std::vector<Vec3> outline;
    for (int i = 0; i < 2 * points; ++i)
    {
        const float angle = 1.5708f + 3.1416f * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        outline.push_back({ centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), centre.z });
    }
    addPolyline(model, outline, true);
}

void buildCellPhoneCall(WireModel& model)
{
    // The body is just a front and a back outline, at z = 0.06 and -0.06. The screen at 0.07 and
    // the drawings at 0.08 each step a little further forward.
    addRoundedRect(model, Plane::facing, { -0.25f, -0.05f, 0.06f }, 0.85f, 1.65f, 0.12f);
    addRoundedRect(model, Plane::facing, { -0.25f, -0.05f, -0.06f }, 0.85f, 1.65f, 0.12f);
    addRoundedRect(model, Plane::facing, { -0.25f, -0.05f, 0.07f }, 0.72f, 1.42f, 0.05f);
    addLine(model, { -0.35f, 0.68f, 0.07f }, { -0.15f, 0.68f, 0.07f });

    std::vector<Vec3> voice;
    for (int i = 0; i <= 40; ++i)
    {
        const float t = static_cast<float>(i) / 40.0f;
        // The fast sine makes about four waves, and the second sine fades them to zero at both
        // ends, so the trace begins and ends flat. It runs from x = -0.55 to 0.05, centred on the
        // phone.
        voice.push_back({ -0.55f + 0.6f * t, -0.05f + 0.18f * std::sin(25.0f * t) * std::sin(3.1416f * t), 0.08f });
    }
    addPolyline(model, voice, false);

    addRing(model, Plane::facing, 12, { -0.25f, -0.55f, 0.08f }, 0.1f);
    // Each arc opens to the right by about 43 degrees above and below the horizontal. All share
    // one centre beside the phone, so growing radii read as waves leaving it.
    for (const float r : { 0.2f, 0.38f, 0.56f })
        addArc(model, Plane::facing, 0, { 0.3f, 0.45f, 0.0f }, r, -0.75f, 0.75f);
}

void buildBreakingUp(WireModel& model)
{
    addPhone(model, Plane::facing, { -0.5f, 0.15f, 0.0f }, 1.0f);

    constexpr float barFloor = -0.6f;
    constexpr float barWidth = 0.17f;
    for (int i = 0; i < 4; ++i)
    {
        // Heights grow by 0.32 per bar, from 0.32 to 1.28. Since a box is placed by its centre,
        // half the height is added to barFloor so that all four stand on the same line.
        const float height = 0.32f * static_cast<float>(i + 1);
        addBox(model, { 0.2f + 0.27f * static_cast<float>(i), barFloor + 0.5f * height, 0.0f }, { barWidth, height, barWidth });
    }

    // Two parallel lines form a thick slash. They lie at z = 0.12, ahead of the bars, whose faces
    // are at 0.085.
    addLine(model, { 0.0f, -0.75f, 0.12f }, { 1.2f, 0.85f, 0.12f });
    addLine(model, { 0.07f, -0.8f, 0.12f }, { 1.27f, 0.8f, 0.12f });
}

void buildLaggyVideoCall(WireModel& model)
{
    constexpr float deskTop = -0.47f;
    addBox(model, { 0.0f, deskTop - 0.03f, 0.15f }, { 2.6f, 0.06f, 1.0f });
    // The legs start at the underside of the desk, 0.06 below deskTop to match the slab's
    // thickness, and end on the floor at y = -0.9.
    for (const float x : { -1.2f, 1.2f })
        for (const float z : { -0.3f, 0.6f })
            addLine(model, { x, deskTop - 0.06f, z }, { x, -0.9f, z });

    constexpr float screenY = 0.28f;
    constexpr float screenH = 1.2f;
    addScreen(model, { 0.0f, screenY, 0.0f }, 2.0f, screenH);

    // The far caller is drawn twice, a frame apart, as a stuttering picture does.
    constexpr float feetY = screenY - 0.5f * screenH + 0.02f;
    addFigure(model, { -0.5f, feetY, 0.01f }, 0.95f);
    // These two figures differ only by 0.09 in x. Both stay right of the divider at x = 0, and the
    // single figure at -0.5 has the left half.
    addFigure(model, { 0.47f, feetY, 0.01f }, 0.95f);
    addFigure(model, { 0.56f, feetY, 0.01f }, 0.95f);

    addLine(model, { 0.0f, screenY - 0.5f * screenH, 0.01f }, { 0.0f, screenY + 0.5f * screenH, 0.01f });

    // The camera rests just above the screen's top edge. Its lens is at z = 0.025, slightly ahead
    // of the camera's face at -0.02 + 0.04 = 0.02.
    addBox(model, { 0.0f, screenY + 0.5f * screenH + 0.05f, -0.02f }, { 0.18f, 0.09f, 0.08f });
    addRing(model, Plane::facing, 8, { 0.0f, screenY + 0.5f * screenH + 0.05f, 0.025f }, 0.025f);
}

void buildGroupChatVoiceNote(WireModel& model)
{
    addPhone(model, Plane::facing, { -0.07f, 0.15f, 0.0f }, 1.2f);

    addRing(model, Plane::facing, 14, { -0.39f, 0.1f, 0.01f }, 0.065f);
    // The triangle's corners are all about 0.04 from the ring's centre, so the play sign fits
    // inside the 0.065 radius. It is closed, unlike the voice trace.
    addPolyline(model, { { -0.41f, 0.065f, 0.01f }, { -0.41f, 0.135f, 0.01f }, { -0.35f, 0.1f, 0.01f } }, true);

    std::vector<Vec3> note;
    for (int i = 0; i <= 40; ++i)
    {
        const float t = static_cast<float>(i) / 40.0f;
        // Three factors shape the trace: a fast wave, a half sine that brings both ends to zero,
        // and a slow factor between 0 and 1 that makes some stretches louder than others. The
        // height therefore never exceeds 0.12 from the centre line.
        note.push_back({ -0.3f + 0.6f * t, 0.1f + 0.12f * std::sin(30.0f * t) * std::sin(3.1416f * t) * (0.5f * std::sin(7.0f * t) + 0.5f), 0.01f });
    }
    addPolyline(model, note, false);
}

void buildSecurityWalkie(WireModel& model)
{
    constexpr float front = 0.16f;
    addExtrusion(model,
                 { { -0.38f, -0.85f }, { 0.38f, -0.85f }, { 0.42f, -0.8f }, { 0.42f, 0.3f },
                   { 0.36f, 0.38f }, { -0.36f, 0.38f }, { -0.42f, 0.3f }, { -0.42f, -0.8f } },
                 front);

    // The antenna is 0.8 tall and centred at 0.78, so its foot meets the case's top at y = 0.38.
    addBox(model, { -0.22f, 0.78f, 0.0f }, { 0.11f, 0.8f, 0.11f });

    constexpr float knobR = 0.08f;
    addRing(model, Plane::floor, 12, { 0.2f, 0.4f, 0.0f }, knobR);
    addRing(model, Plane::floor, 12, { 0.2f, 0.56f, 0.0f }, knobR);
    // Four offsets a quarter turn apart join the knob's lower and upper rings. They reuse knobR,
    // so the uprights stay on the rings if the knob is resized.
    for (const Vec3 d : { Vec3 { knobR, 0.0f, 0.0f }, Vec3 { 0.0f, 0.0f, knobR }, Vec3 { -knobR, 0.0f, 0.0f }, Vec3 { 0.0f, 0.0f, -knobR } })
        addLine(model, { 0.2f + d.x, 0.4f, d.z }, { 0.2f + d.x, 0.56f, d.z });

    addRoundedRect(model, Plane::facing, { 0.0f, 0.03f, front }, 0.62f, 0.5f, 0.06f);
    for (int k = 0; k < 6; ++k)
    {
        // The six slits run from y = 0.22 down to -0.16, which centres them on the grille frame at
        // 0.03.
        const float y = 0.22f - 0.076f * static_cast<float>(k);
        addLine(model, { -0.24f, y, front }, { 0.24f, y, front });
    }

    addRect(model, Plane::facing, { 0.0f, -0.42f, front }, 0.56f, 0.24f);

    // The side button is 0.06 wide and centred at -0.45, so its inner face lies flush with the
    // case's left side at -0.42.
    addBox(model, { -0.45f, 0.0f, 0.0f }, { 0.06f, 0.32f, 0.12f });
}

// Exactly 37 lines: the lightest scene of the library.
void buildPoliceDispatch(WireModel& model)
{
    constexpr float front = 0.18f;
    addBox(model, { 0.0f, -0.2f, 0.0f }, { 0.95f, 1.3f, 2.0f * front });
    addLine(model, { 0.3f, 0.45f, 0.0f }, { 0.36f, 1.2f, 0.0f });
    addGrid(model, Plane::facing, 5, 5, { 0.0f, 0.17f, front }, 0.66f, 0.42f);
    // Six tips give 12 vertices and so 12 segments of the total stated above; a different tip
    // count would change that total.
    addStar(model, { 0.0f, -0.45f, front }, 6, 0.25f, 0.13f);
}

void buildMissionControl(WireModel& model)
{
    constexpr Vec3 helmet { 0.0f, 0.3f, 0.0f };
    constexpr float helmetR = 0.72f;
    addRing(model, Plane::facing, 32, helmet, helmetR);

    constexpr Vec3 visor { 0.0f, 0.36f, 0.42f };
    addRing(model, Plane::facing, 28, visor, 0.5f, 0.38f);
    // Two short arcs in the upper left, between roughly 109 and 166 degrees, suggest a reflection.
    // Their radii keep them inside the visor's 0.5 by 0.38 outline.
    addArc(model, Plane::facing, 6, visor, 0.38f, 1.9f, 2.9f, 0.27f);
    addArc(model, Plane::facing, 4, visor, 0.3f, 2.0f, 2.6f, 0.2f);

    constexpr float neckDrop = 0.6f;
    // This is the radius of a horizontal slice through a sphere of radius helmetR, taken neckDrop
    // below its centre: sqrt(0.5184 - 0.36), about 0.4. The collar thus meets the helmet's
    // surface. neckDrop must not exceed helmetR, or the root has no real value.
    const float neckR = std::sqrt(helmetR * helmetR - neckDrop * neckDrop);
    constexpr float shoulderY = -0.68f;
    constexpr float shoulderR = 0.66f;
    addRing(model, Plane::floor, 20, { helmet.x, helmet.y - neckDrop, helmet.z }, neckR);
    addRing(model, Plane::floor, 28, { helmet.x, shoulderY, helmet.z }, shoulderR);
    for (int k = 0; k < 8; ++k)
    {
        // Eight lines, 45 degrees apart and offset by 22.5, join the same angle on the neck and
        // shoulder rings. They are computed about the origin, so they rely on the helmet's x and z
        // being 0.
        const float angle = 0.3927f + 0.7854f * static_cast<float>(k);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        addLine(model, { neckR * c, helmet.y - neckDrop, neckR * s }, { shoulderR * c, shoulderY, shoulderR * s });
    }

    addLine(model, { 0.42f, 0.88f, 0.0f }, { 0.62f, 1.2f, 0.0f });
    addRing(model, Plane::facing, 8, { 0.62f, 1.2f, 0.0f }, 0.04f);

    constexpr Vec3 stars[] = { { -1.25f, 0.95f, -0.6f }, { -0.95f, 0.35f, -0.6f }, { -1.3f, -0.35f, -0.6f }, { -0.85f, 1.15f, -0.6f },
                               { 1.1f, 0.85f, -0.6f },   { 1.3f, 0.15f, -0.6f },   { 0.95f, -0.4f, -0.6f },  { 1.25f, -0.75f, -0.6f } };
    // The bound matches the eight entries of the array. Each star is a cross, and alternating arm
    // lengths of 0.08 and 0.05 keep the sky from looking uniform.
    for (int i = 0; i < 8; ++i)
    {
        const Vec3 c = stars[i];
        const float r = (i % 2 == 0) ? 0.08f : 0.05f;
        addLine(model, { c.x - r, c.y, c.z }, { c.x + r, c.y, c.z });
        addLine(model, { c.x, c.y - r, c.z }, { c.x, c.y + r, c.z });
    }
}

void buildBuildingBuzzer(WireModel& model)
{
    constexpr float front = 0.0f;
    addBox(model, { 0.0f, 0.15f, front - 0.06f }, { 1.1f, 1.9f, 0.12f });

    // A grid of small hexagons stands for the speaker holes, with columns from x = -0.3 to 0.3
    // centred on the plate.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            addRing(model, Plane::facing, 6, { -0.3f + 0.15f * static_cast<float>(col), 0.92f - 0.12f * static_cast<float>(row), front }, 0.035f);

    constexpr int bells = 5;
    for (int i = 0; i < bells; ++i)
        addRing(model, Plane::facing, 12, { -0.3f, 0.3f - 0.22f * static_cast<float>(i), front }, 0.065f);

    addRect(model, Plane::facing, { 0.15f, -0.14f, front }, 0.55f, 1.08f);
    for (int i = 0; i < bells; ++i)
    {
        // The name lines use the same y formula as the bell buttons, so each name is level with
        // its bell. Change both together. The frame is centred on the middle row, 0.3 - 2 * 0.22 =
        // -0.14.
        const float y = 0.3f - 0.22f * static_cast<float>(i);
        addLine(model, { -0.05f, y, front }, { 0.33f, y, front });
    }
}

void buildDriveThruOrderBox(WireModel& model)
{
    constexpr Vec3 post { -0.35f, -0.4f, 0.35f };
    constexpr Vec3 postSize { 0.34f, 1.0f, 0.22f };
    addBox(model, post, postSize);

    constexpr Vec3 menu { -0.85f, 0.5f, -0.6f };
    addRect(model, Plane::facing, menu, 1.1f, 0.8f);
    // The legs start at the menu's lower edge, half its 0.8 height below its centre, and reach the
    // floor at -0.9.
    for (const float x : { -1.2f, -0.5f })
        addLine(model, { x, menu.y - 0.4f, menu.z }, { x, -0.9f, menu.z });
    addLine(model, { -1.3f, 0.78f, menu.z }, { -0.4f, 0.78f, menu.z });
    // Each row has a long line for the item and a short one for the price, with a gap between
    // them. The rows go from y = 0.62 down to 0.23, below the heading line at 0.78.
    for (int i = 0; i < 4; ++i)
    {
        const float y = 0.62f - 0.13f * static_cast<float>(i);
        addLine(model, { -1.3f, y, menu.z }, { -0.85f, y, menu.z });
        addLine(model, { -0.65f, y, menu.z }, { -0.45f, y, menu.z });
    }

    // The speaker is drawn on the post's near face, derived from its centre and depth as 0.35 +
    // 0.11 = 0.46, so it follows if the post moves.
    constexpr float postFront = post.z + 0.5f * postSize.z;
    addRoundedRect(model, Plane::facing, { post.x, -0.05f, postFront }, 0.26f, 0.3f, 0.04f);
    for (int i = 0; i < 4; ++i)
    {
        const float y = 0.04f - 0.06f * static_cast<float>(i);
        addLine(model, { post.x - 0.09f, y, postFront }, { post.x + 0.09f, y, postFront });
    }

    constexpr float carScale = 0.62f;
    // The car's lift above the floor is proportional to its scale, so resizing it keeps it
    // standing at the same level. At 0.62 its y is about -0.38.
    addCar(model, { 0.62f, -0.9f + 0.84f * carScale, 0.0f }, carScale);
}

void buildSchoolAnnouncement(WireModel& model)
{
    constexpr float halfWidth = 1.25f;
    constexpr float ceiling = 1.05f;
    constexpr float halfLength = 1.1f;
    addExtrusion(model, { { -halfWidth, -0.9f }, { halfWidth, -0.9f }, { halfWidth, ceiling }, { -halfWidth, ceiling } }, halfLength);
    // The floor is split into five strips of 0.44, which add up to the corridor's length of 2.2.
    // Only the four inner lines are drawn, as the extrusion's own ends lie at the outer two. A new
    // halfLength needs a new step.
    for (int i = 1; i < 5; ++i)
    {
        const float z = -halfLength + 0.44f * static_cast<float>(i);
        addLine(model, { -halfWidth, -0.9f, z }, { halfWidth, -0.9f, z });
    }

    // Wall horns, their mouths turned towards the viewer from brackets high on the walls.
    for (const float side : { -1.0f, 1.0f })
    {
        constexpr float mouthR = 0.24f;
        constexpr float throatR = 0.05f;
        // Multiplying x by side mirrors one set of numbers onto both walls. The mouth is nearer
        // the viewer, lower and further from the wall than the throat.
        const Vec3 mouth { 0.72f * side, 0.6f, 0.3f };
        const Vec3 throat { 1.1f * side, 0.8f, -0.35f };
        addRing(model, Plane::facing, 20, mouth, mouthR);
        addRing(model, Plane::facing, 8, throat, throatR);
        for (int k = 0; k < 6; ++k)
        {
            // Each line joins equal angles on the throat and mouth rings, so the six form an
            // untwisted cone.
            const float angle = 1.0472f * static_cast<float>(k);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            addLine(model, { throat.x + throatR * c, throat.y + throatR * s, throat.z }, { mouth.x + mouthR * c, mouth.y + mouthR * s, mouth.z });
        }
        addLine(model, throat, { halfWidth * side, throat.y, throat.z });
    }

    for (const float x : { -halfWidth, halfWidth })
        for (const float z : { -0.6f, 0.45f })
        {
            // The doors lie in the wall planes. At 1.3 high and centred at -0.25, they stand on
            // the floor at -0.9, with a smaller pane set in the upper half.
            addRect(model, Plane::side, { x, -0.25f, z }, 0.55f, 1.3f);
            addRect(model, Plane::side, { x, 0.1f, z }, 0.25f, 0.35f);
        }
    // The far doors close the corridor at z = -halfLength, and the upright line at x = 0 splits
    // the frame into two leaves over its full height, -0.9 to 0.5.
    addRect(model, Plane::facing, { 0.0f, -0.2f, -halfLength }, 0.9f, 1.4f);
    addLine(model, { 0.0f, -0.9f, -halfLength }, { 0.0f, 0.5f, -halfLength });
}
} // namespace

void buildOnTheLineScene(int slot, WireModel& model)
{
    // Slots other than 0 to 9 leave the model as it was, with no error given.
    switch (slot)
    {
        case 0: buildCellPhoneCall(model); break;
        case 1: buildBreakingUp(model); break;
        case 2: buildLaggyVideoCall(model); break;
        case 3: buildGroupChatVoiceNote(model); break;
        case 4: buildSecurityWalkie(model); break;
        case 5: buildPoliceDispatch(model); break;
        case 6: buildMissionControl(model); break;
        case 7: buildBuildingBuzzer(model); break;
        case 8: buildDriveThruOrderBox(model); break;
        case 9: buildSchoolAnnouncement(model); break;
        default: break;
    }
}
