#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr float kPi = 3.1416f;

// A cumulus outline of four bumps on a flat base, about 1.44 s wide; the arcs meet where the bumps'
// circles cross, so the outline has no inner lines.
void addCloud(WireModel& model, Vec3 c, float s)
{
    struct Bump
    {
        float x, y, r, a0, a1;
        int n;
    };
    static constexpr std::array<Bump, 4> bumps { { { -0.42f, 0.0f, 0.26f, 3.5364f, 1.5899f, 10 },
                                                    { -0.1f, 0.16f, 0.34f, 2.8432f, 0.6633f, 12 },
                                                    { 0.3f, 0.1f, 0.3f, 2.0268f, 0.3031f, 9 },
                                                    { 0.6f, -0.01f, 0.2f, 1.6392f, -0.4668f, 10 } } };
    for (const auto& b : bumps)
        addArc(model, Plane::facing, b.n, { c.x + s * b.x, c.y + s * b.y, c.z }, s * b.r, b.a0, b.a1);

    addLine(model, { c.x + 0.7786f * s, c.y - 0.1f * s, c.z }, { c.x - 0.66f * s, c.y - 0.1f * s, c.z });
}

// A four-pointed twinkle facing the viewer.
void addTwinkle(WireModel& model, Vec3 c, float r)
{
    std::vector<Vec3> points;
    for (int k = 0; k < 8; ++k)
    {
        const float angle = kPi / 4.0f * static_cast<float>(k) + kPi / 2.0f;
        const float reach = k % 2 == 0 ? r : 0.28f * r;
        points.push_back({ c.x + reach * std::cos(angle), c.y + reach * std::sin(angle), c.z });
    }
    addPolyline(model, points, true);
}

// A closed quadrilateral w x h facing the viewer, turned by angle about its centre.
void addTiltedRect(WireModel& model, Vec3 c, float w, float h, float angle)
{
    const float cs = std::cos(angle), sn = std::sin(angle);
    std::vector<Vec3> corners;
    for (auto [u, v] : { std::pair { -0.5f, -0.5f }, { 0.5f, -0.5f }, { 0.5f, 0.5f }, { -0.5f, 0.5f } })
        corners.push_back({ c.x + u * w * cs - v * h * sn, c.y + u * w * sn + v * h * cs, c.z });
    addPolyline(model, corners, true);
}

void buildDreaming(WireModel& model)
{
    addCloud(model, { -0.3f, -0.45f, 0.35f }, 1.2f);
    addCloud(model, { 1.0f, -0.72f, 0.05f }, 0.7f);
    addCloud(model, { -1.0f, 0.45f, -0.35f }, 0.6f);

    // A crescent: the lit rim of the disc, then the edge of the shadow that bites into it.
    const Vec3 moon { 0.3f, 0.3f, -0.2f };
    constexpr float moonR = 0.62f;
    addArc(model, Plane::facing, 28, moon, moonR, 1.4899f, 5.7027f);
    addArc(model, Plane::facing, 22, { moon.x + 0.45f * moonR, moon.y + 0.22f * moonR, moon.z }, 0.86f * moonR, 5.1781f,
           2.0145f);

    struct Star
    {
        Vec3 at;
        float r;
    };
    static constexpr std::array<Star, 11> stars { { { { -1.3f, 1.0f, -0.6f }, 0.09f },
                                                     { { -0.5f, 0.95f, -0.4f }, 0.07f },
                                                     { { -0.55f, 0.3f, -0.3f }, 0.05f },
                                                     { { 1.0f, 1.05f, -0.5f }, 0.1f },
                                                     { { 1.35f, 0.55f, -0.3f }, 0.06f },
                                                     { { 1.1f, 0.05f, -0.2f }, 0.05f },
                                                     { { -1.4f, 0.05f, -0.2f }, 0.06f },
                                                     { { -0.15f, 1.15f, -0.5f }, 0.05f },
                                                     { { 0.35f, 1.2f, -0.7f }, 0.06f },
                                                     { { -1.35f, -0.5f, 0.2f }, 0.05f },
                                                     { { 1.4f, -0.3f, 0.1f }, 0.07f } } };
    for (const auto& star : stars)
        addTwinkle(model, star.at, star.r);
}

void buildFlashback(WireModel& model)
{
    // The print in hand, with its wide lower border.
    const Vec3 photo { 0.0f, -0.05f, 0.4f };
    addRect(model, Plane::facing, photo, 1.2f, 1.44f);

    // What it shows: a horizon under a low sun, hills, and the two people in it.
    const Vec3 picture { photo.x, photo.y + 0.12f, photo.z };
    addRect(model, Plane::facing, picture, 1.04f, 1.0f);
    addLine(model, { picture.x - 0.52f, picture.y - 0.16f, picture.z }, { picture.x + 0.52f, picture.y - 0.16f, picture.z });
    addArc(model, Plane::facing, 14, { picture.x + 0.27f, picture.y + 0.24f, picture.z }, 0.11f, 0.0f, kFullTurn);
    addPolyline(model,
                { { picture.x - 0.52f, picture.y - 0.04f, picture.z },
                  { picture.x - 0.3f, picture.y + 0.1f, picture.z },
                  { picture.x - 0.1f, picture.y - 0.01f, picture.z },
                  { picture.x + 0.12f, picture.y + 0.05f, picture.z },
                  { picture.x + 0.52f, picture.y - 0.1f, picture.z } },
                false);

    // Older prints scattered behind, each turned a little.
    struct Print
    {
        Vec3 at;
        float angle;
    };
    static constexpr std::array<Print, 3> older { { { { -0.85f, 0.2f, -0.45f }, 0.24f },
                                                     { { 0.85f, 0.05f, -0.7f }, -0.28f },
                                                     { { 0.05f, 0.55f, -1.3f }, -0.1f } } };
    for (const auto& print : older)
    {
        addTiltedRect(model, print.at, 1.0f, 1.2f, print.angle);
        const Vec3 window { print.at.x - 0.1f * std::sin(print.angle), print.at.y + 0.1f * std::cos(print.angle), print.at.z };
        addTiltedRect(model, window, 0.86f, 0.84f, print.angle);
    }

    addFigure(model, { picture.x - 0.18f, picture.y - 0.44f, picture.z }, 0.6f);
    addFigure(model, { picture.x + 0.14f, picture.y - 0.44f, picture.z }, 0.52f);
}

void buildInTheDistance(WireModel& model)
{
    // A straight road running away to the horizon, its centre dashes spaced evenly.
    addLine(model, { -0.8f, -0.9f, 0.9f }, { -0.04f, -0.9f, -1.5f });
    addLine(model, { 0.8f, -0.9f, 0.9f }, { 0.04f, -0.9f, -1.5f });
    for (int i = 0; i < 7; ++i)
    {
        const float z = 0.8f - 0.32f * static_cast<float>(i);
        addLine(model, { 0.0f, -0.9f, z }, { 0.0f, -0.9f, z - 0.16f });
    }

    // The horizon: flat land, a low sun where the road ends, mountains either side.
    addLine(model, { -1.45f, -0.9f, -1.5f }, { 1.45f, -0.9f, -1.5f });
    addArc(model, Plane::facing, 16, { 0.0f, -0.9f, -1.5f }, 0.42f, 0.0f, kPi);
    addPolyline(model,
                { { -1.45f, -0.9f, -1.5f }, { -1.25f, -0.35f, -1.5f }, { -1.05f, -0.55f, -1.5f }, { -0.8f, -0.05f, -1.5f },
                  { -0.6f, -0.45f, -1.5f }, { -0.45f, -0.9f, -1.5f } },
                false);
    addPolyline(model,
                { { 0.45f, -0.9f, -1.5f }, { 0.7f, -0.3f, -1.5f }, { 0.9f, -0.5f, -1.5f }, { 1.15f, 0.0f, -1.5f },
                  { 1.45f, -0.6f, -1.5f }, { 1.45f, -0.9f, -1.5f } },
                false);

    addFigure(model, { 0.0f, -0.9f, -1.3f }, 0.36f);
    addFigure(model, { -1.1f, -0.9f, 0.6f }, 1.25f);
}

void buildWhisperInYourEar(WireModel& model)
{
    // The ear in profile, opening towards the left where the whisper comes from.
    const Vec3 ear { 0.45f, 0.0f, 0.1f };
    constexpr float s = 1.35f;
    auto earPoints = [&](std::initializer_list<Vec2> points)
    {
        std::vector<Vec3> placed;
        for (const auto& p : points)
            placed.push_back({ ear.x + s * p.x, ear.y + s * p.y, ear.z });
        return placed;
    };

    // Rim from the top of the root round the back and the lobe, then the tragus.
    addPolyline(model,
                earPoints({ { -0.2f, 0.5f }, { -0.12f, 0.64f }, { 0.02f, 0.73f }, { 0.18f, 0.75f }, { 0.33f, 0.69f },
                            { 0.44f, 0.56f }, { 0.5f, 0.38f }, { 0.5f, 0.18f }, { 0.45f, -0.02f }, { 0.36f, -0.2f },
                            { 0.26f, -0.36f }, { 0.2f, -0.5f }, { 0.1f, -0.58f }, { -0.02f, -0.58f }, { -0.12f, -0.5f },
                            { -0.16f, -0.38f }, { -0.16f, -0.26f } }),
                false);
    addArc(model, Plane::facing, 8, { ear.x - 0.17f * s, ear.y - 0.1f * s, ear.z }, 0.07f * s, 1.6f, 4.4f, 0.11f * s);

    // The rolled edge just inside the rim and the fold that rises from the lobe.
    addPolyline(model,
                earPoints({ { -0.1f, 0.52f }, { 0.02f, 0.63f }, { 0.18f, 0.66f }, { 0.31f, 0.6f }, { 0.4f, 0.47f },
                            { 0.43f, 0.3f }, { 0.41f, 0.12f }, { 0.34f, -0.06f }, { 0.24f, -0.24f }, { 0.14f, -0.4f } }),
                false);
    addPolyline(model,
                earPoints({ { 0.02f, -0.32f }, { 0.16f, -0.14f }, { 0.25f, 0.08f }, { 0.27f, 0.3f }, { 0.2f, 0.45f },
                            { 0.06f, 0.5f } }),
                false);
    addPolyline(model, earPoints({ { 0.25f, 0.08f }, { 0.1f, 0.26f }, { -0.06f, 0.3f } }), false);

    // The bowl round the canal, then the canal.
    addArc(model, Plane::facing, 12, { ear.x + 0.0f, ear.y + 0.0f, ear.z }, 0.2f * s, 1.9f, -1.3f, 0.24f * s);
    const Vec3 canal { ear.x - 0.04f * s, ear.y - 0.04f * s, ear.z };
    addArc(model, Plane::facing, 12, canal, 0.06f * s, 0.0f, kFullTurn, 0.08f * s);
    addArc(model, Plane::facing, 10, canal, 0.03f * s, 0.0f, kFullTurn, 0.04f * s);

    for (float r : { 0.3f, 0.5f, 0.7f, 0.9f })
        addArc(model, Plane::facing, 0, { -1.2f, canal.y, ear.z }, r, -0.6f, 0.6f);
}

void buildFanVoice(WireModel& model)
{
    addFan(model);
    addFigure(model, { -0.95f, -0.9f, 0.45f }, 1.25f);
}

void buildProtestMegaphone(WireModel& model)
{
    const Vec3 mouthpiece { -0.55f, -0.1f, 0.0f };
    const Vec3 bell { 0.75f, -0.1f, 0.0f };
    addArc(model, Plane::side, 16, mouthpiece, 0.13f, 0.0f, kFullTurn);
    addArc(model, Plane::side, 32, bell, 0.5f, 0.0f, kFullTurn);
    addArc(model, Plane::side, 28, { 0.72f, -0.1f, 0.0f }, 0.44f, 0.0f, kFullTurn);

    for (int k = 0; k < 10; ++k)
    {
        const float theta = 0.6283f * static_cast<float>(k);
        addLine(model, { mouthpiece.x, mouthpiece.y + 0.13f * std::sin(theta), 0.13f * std::cos(theta) },
                { bell.x, bell.y + 0.5f * std::sin(theta), 0.5f * std::cos(theta) });
    }

    addBox(model, { -0.75f, -0.1f, 0.0f }, { 0.4f, 0.22f, 0.22f });
    addPolyline(model, { { -0.75f, -0.21f, 0.0f }, { -0.82f, -0.65f, 0.0f }, { -0.65f, -0.65f, 0.0f }, { -0.6f, -0.21f, 0.0f } },
                false);
    addLine(model, { -0.62f, -0.3f, 0.0f }, { -0.55f, -0.32f, 0.0f });

    for (float r : { 0.6125f, 0.7225f, 0.8325f })
        addArc(model, Plane::facing, 0, bell, r, -0.55f, 0.55f);
}

void buildGhostVoice(WireModel& model)
{
    // A sheet over nothing: the dome and flaring sides, horizontal rings that give it volume, and
    // a hem that ripples as it floats.
    const Vec3 crown { 0.0f, 0.45f, 0.0f };
    addArc(model, Plane::facing, 20, crown, 0.6f, 0.0f, kPi);
    addLine(model, { -0.6f, 0.45f, 0.0f }, { -0.76f, -0.5f, 0.0f });
    addLine(model, { 0.6f, 0.45f, 0.0f }, { 0.76f, -0.5f, 0.0f });

    for (auto [y, r] : { std::pair { 0.05f, 0.66f }, { -0.3f, 0.72f } })
        addArc(model, Plane::floor, 0, { 0.0f, y, 0.0f }, r, 0.0f, kFullTurn);

    std::vector<Vec3> hem;
    for (int i = 0; i < 48; ++i)
    {
        const float theta = kFullTurn * static_cast<float>(i) / 48.0f;
        hem.push_back({ 0.76f * std::cos(theta), -0.55f + 0.08f * std::sin(5.0f * theta), 0.76f * std::sin(theta) });
    }
    addPolyline(model, hem, true);

    for (float x : { -0.2f, 0.2f })
        addArc(model, Plane::facing, 12, { x, 0.62f, 0.58f }, 0.08f, 0.0f, kFullTurn, 0.12f);
    addArc(model, Plane::facing, 14, { 0.0f, 0.33f, 0.62f }, 0.1f, 0.0f, kFullTurn, 0.15f);
}

// A can whose base sits at base and whose open end lies length further along the horizontal
// direction (dx, dz): rim and lip, one pressed ridge, the base, and lines along the side.
void addCan(WireModel& model, Vec3 base, float dx, float dz)
{
    constexpr float r = 0.38f;
    constexpr float length = 0.85f;
    constexpr int sides = 20;

    auto ringAt = [&](float along, float radius)
    {
        std::vector<Vec3> ring;
        for (int i = 0; i < sides; ++i)
        {
            const float theta = kFullTurn * static_cast<float>(i) / static_cast<float>(sides);
            const float across = radius * std::cos(theta);
            ring.push_back({ base.x + along * dx - across * dz, base.y + radius * std::sin(theta), base.z + along * dz + across * dx });
        }
        return ring;
    };

    addPolyline(model, ringAt(length, r), true);
    addPolyline(model, ringAt(length - 0.03f, r - 0.03f), true);
    addPolyline(model, ringAt(0.45f * length, r + 0.012f), true);
    addPolyline(model, ringAt(0.0f, r), true);

    const auto open = ringAt(length, r);
    const auto closed = ringAt(0.0f, r);
    for (int i = 0; i < sides; i += sides / 6)
        addLine(model, open[static_cast<size_t>(i)], closed[static_cast<size_t>(i)]);
}

void buildTinCanPhone(WireModel& model)
{
    // The cans turn their mouths outwards and a little towards the viewer; the string joins their bases.
    const Vec3 left { -0.6f, 0.1f, -0.2f };
    const Vec3 right { 0.6f, 0.1f, -0.2f };
    addCan(model, left, -0.643f, 0.766f);
    addCan(model, right, 0.643f, 0.766f);

    std::vector<Vec3> string;
    for (int i = 0; i <= 20; ++i)
    {
        const float t = static_cast<float>(i) / 20.0f;
        string.push_back({ left.x + (right.x - left.x) * t, left.y - 0.35f * std::sin(kPi * t), left.z });
    }
    addPolyline(model, string, false);
}

// A stage monitor on the deck at (x, deck, z), turned by yaw about the vertical so that its sloped
// face, rising away from the singer, looks up at the microphone.
void addWedge(WireModel& model, float x, float deck, float z, float yaw)
{
    constexpr float halfWidth = 0.3f;
    constexpr std::array<std::pair<float, float>, 4> profile { { { -0.2f, 0.0f }, { 0.2f, 0.0f }, { 0.2f, 0.07f }, { -0.2f, 0.36f } } };
    const float cs = std::cos(yaw), sn = std::sin(yaw);
    auto place = [&](float across, float along, float up)
    { return Vec3 { x + across * cs + along * sn, deck + up, z - across * sn + along * cs }; };

    for (float side : { -halfWidth, halfWidth })
    {
        std::vector<Vec3> outline;
        for (auto [along, up] : profile)
            outline.push_back(place(side, along, up));
        addPolyline(model, outline, true);
    }
    for (auto [along, up] : profile)
        addLine(model, place(-halfWidth, along, up), place(halfWidth, along, up));
    for (float t : { 0.3f, 0.5f, 0.7f })
    {
        const float along = 0.2f - 0.4f * t, up = 0.07f + 0.29f * t;
        addLine(model, place(-0.24f, along, up), place(0.24f, along, up));
    }
}

void buildOnStage(WireModel& model)
{
    // The raised deck we stand on, looking past the monitors and the microphone to the crowd's
    // heads below its edge.
    constexpr float deck = -0.2f;
    addBox(model, { 0.0f, deck - 0.05f, 0.35f }, { 2.8f, 0.1f, 1.5f });

    addWedge(model, -0.75f, deck, 0.2f, 0.6f);
    addWedge(model, 0.75f, deck, 0.2f, -0.6f);

    // Microphone stand: tripod, pole, boom and the microphone turned towards the singer.
    const Vec3 hub { 0.0f, -0.04f, 0.7f };
    for (float angle : { 0.5f, 2.6f, 4.7f })
        addLine(model, hub, { 0.2f * std::cos(angle), deck, hub.z + 0.2f * std::sin(angle) });
    addLine(model, hub, { 0.0f, 0.55f, hub.z });
    addLine(model, { 0.0f, 0.55f, hub.z }, { 0.0f, 0.64f, hub.z + 0.16f });
    addArc(model, Plane::facing, 12, { 0.0f, 0.68f, hub.z + 0.2f }, 0.07f, 0.0f, kFullTurn);
    addArc(model, Plane::side, 12, { 0.0f, 0.68f, hub.z + 0.2f }, 0.07f, 0.0f, kFullTurn);

    addCrowd(model, 9, -1.3f, 1.1f);

    // Two spotlights hung over the crowd, both on the singer's spot.
    const Vec3 spot { 0.0f, deck, hub.z };
    for (float x : { -1.2f, 1.2f })
    {
        const Vec3 lamp { x, 1.15f, -1.4f };
        addArc(model, Plane::facing, 10, lamp, 0.07f, 0.0f, kFullTurn);
        addLine(model, lamp, { spot.x - 0.32f, deck, spot.z });
        addLine(model, lamp, { spot.x + 0.32f, deck, spot.z });
    }
    addArc(model, Plane::floor, 20, spot, 0.32f, 0.0f, kFullTurn, 0.2f);
}

void buildRadioHostBooth(WireModel& model)
{
    // Desk top on two side panels.
    constexpr float top = -0.38f;
    addBox(model, { 0.0f, top - 0.04f, 0.0f }, { 2.5f, 0.08f, 1.0f });
    for (float x : { -1.15f, 1.15f })
        addRect(model, Plane::side, { x, -0.66f, 0.0f }, 0.9f, 0.48f);

    // Boom arm from its clamp at the back of the desk, elbow up, to the microphone's mount.
    const Vec3 clamp { -0.75f, top, -0.35f };
    const Vec3 elbow { -0.6f, 0.55f, -0.2f };
    const Vec3 mount { -0.02f, 0.3f, 0.22f };
    addLine(model, clamp, { clamp.x, top + 0.18f, clamp.z });
    for (float offset : { -0.025f, 0.025f })
    {
        addLine(model, { clamp.x + offset, top + 0.18f, clamp.z }, { elbow.x + offset, elbow.y, elbow.z });
        addLine(model, { elbow.x, elbow.y + offset, elbow.z }, { mount.x, mount.y + offset, mount.z });
    }

    // Broadcast microphone standing up from the mount: capsule outline from front and side, and
    // its grille bands.
    const Vec3 mic { 0.0f, 0.6f, 0.22f };
    addRoundedRect(model, Plane::facing, mic, 0.26f, 0.6f, 0.13f);
    addRoundedRect(model, Plane::side, mic, 0.26f, 0.6f, 0.13f);
    for (float dy : { 0.15f, 0.05f, -0.05f })
        addArc(model, Plane::floor, 12, { mic.x, mic.y + dy, mic.z }, 0.13f, 0.0f, kFullTurn);

    // Pop filter in front of the microphone on its gooseneck.
    const Vec3 filter { 0.3f, 0.62f, 0.5f };
    addArc(model, Plane::facing, 20, filter, 0.19f, 0.0f, kFullTurn);
    addArc(model, Plane::facing, 20, filter, 0.17f, 0.0f, kFullTurn);
    addPolyline(model, { { 0.3f, 0.43f, 0.5f }, { 0.25f, 0.3f, 0.4f }, { 0.0f, 0.3f, 0.25f } }, false);

    // Headphones standing on the desk.
    const Vec3 band { 0.8f, -0.08f, 0.15f };
    addArc(model, Plane::facing, 14, band, 0.22f, 0.0f, kPi);
    addArc(model, Plane::facing, 14, band, 0.19f, 0.0f, kPi);
    for (float x : { band.x - 0.22f, band.x + 0.22f })
    {
        addArc(model, Plane::side, 12, { x, top + 0.12f, band.z }, 0.11f, 0.0f, kFullTurn);
        addArc(model, Plane::side, 12, { x + (x < band.x ? -0.05f : 0.05f), top + 0.12f, band.z }, 0.11f, 0.0f, kFullTurn);
        addLine(model, { x, band.y, band.z }, { x, top + 0.23f, band.z });
    }

    // Mixer with six channel strips: a fader slot and a knob each.
    const Vec3 mixer { -0.45f, top + 0.03f, 0.3f };
    addBox(model, mixer, { 0.72f, 0.06f, 0.38f });
    for (int i = 0; i < 6; ++i)
    {
        const float x = mixer.x - 0.3f + 0.12f * static_cast<float>(i);
        addLine(model, { x, top + 0.061f, mixer.z + 0.16f }, { x, top + 0.061f, mixer.z - 0.02f });
        addArc(model, Plane::floor, 8, { x, top + 0.061f, mixer.z - 0.1f }, 0.03f, 0.0f, kFullTurn);
    }

    // The ON AIR light on the wall behind.
    const Vec3 sign { 0.0f, 1.1f, -0.8f };
    addRoundedRect(model, Plane::facing, sign, 0.95f, 0.3f, 0.06f);
    const float b = sign.y - 0.08f, t = sign.y + 0.08f, z = sign.z;
    addArc(model, Plane::facing, 12, { -0.3f, sign.y, z }, 0.065f, 0.0f, kFullTurn, 0.08f);
    addPolyline(model, { { -0.17f, b, z }, { -0.17f, t, z }, { -0.05f, b, z }, { -0.05f, t, z } }, false);
    addPolyline(model, { { 0.05f, b, z }, { 0.11f, t, z }, { 0.17f, b, z } }, false);
    addLine(model, { 0.075f, sign.y - 0.02f, z }, { 0.145f, sign.y - 0.02f, z });
    addLine(model, { 0.23f, b, z }, { 0.23f, t, z });
    addPolyline(model,
                { { 0.3f, b, z }, { 0.3f, t, z }, { 0.37f, t, z }, { 0.39f, sign.y + 0.04f, z }, { 0.37f, sign.y, z },
                  { 0.3f, sign.y, z }, { 0.39f, b, z } },
                false);
}
} // namespace

void buildEffectScene(int slot, WireModel& model)
{
    switch (slot)
    {
        case 0: buildDreaming(model); break;
        case 1: buildFlashback(model); break;
        case 2: buildInTheDistance(model); break;
        case 3: buildWhisperInYourEar(model); break;
        case 4: buildFanVoice(model); break;
        case 5: buildProtestMegaphone(model); break;
        case 6: buildGhostVoice(model); break;
        case 7: buildTinCanPhone(model); break;
        case 8: buildOnStage(model); break;
        case 9: buildRadioHostBooth(model); break;
        default: break;
    }
}
