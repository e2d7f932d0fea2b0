/*
 * Paints one frame of the stage from the animation's state, which it only reads. The free
 * functions hold the arithmetic for rings, ghosts, sparkles, dot sizes and visible links, and
 * StageLayers turns their results into paths. Scene points pass through the camera before they
 * enter a path, so line widths and dot sizes are in stage units whatever the depth. The particles
 * are projected once into an array that both the links and the dots read, so that step has to come
 * before them.
 */
#include "stage/StageLayers.h"

#include "stage/Palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr float kFullTurn = 6.2832f;
constexpr float kFloorY = -0.95f;
constexpr float kRingLife = 1.1f;
constexpr int kTrackSegments = 120;
constexpr int kFloorSegments = 72;
// Room reserved in the paths for a full cloud, in the path's own numbers: a line is a move and a
// line (a marker and two coordinates each), a square four corners and a close, a circle a move, four
// cubic curves and a close.
constexpr int kLineCoords = 6;
constexpr int kSquareCoords = 13;
constexpr int kCircleCoords = 32;

float length(Vec3 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

Vec3 minus(Vec3 a, Vec3 b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

// The violet-to-cyan accent across the stage, violet at a quarter of its width and cyan at three
// quarters whatever the depth, at `alpha` times full strength.
juce::ColourGradient accent(float alpha, float width)
{
    return { Palette::violet.withMultipliedAlpha(alpha), 0.25f * width, 0.0f, Palette::cyan.withMultipliedAlpha(alpha),
             0.75f * width, 0.0f, false };
}

// Replaces `path` with the closed-looking loop of n segments through the projected points that
// pointAt gives for the angles 0..2 pi (the last point lands next to the first).
template <typename PointAt>
void buildLoop(juce::Path& path, int n, const StageCamera& camera, PointAt pointAt)
{
    path.clear();
    for (int i = 0; i <= n; ++i)
    {
        const auto p = camera.project(pointAt(kFullTurn * static_cast<float>(i) / static_cast<float>(n)));
        if (i == 0)
            path.startNewSubPath(p.x, p.y);
        else
            path.lineTo(p.x, p.y);
    }
}

// The model that particle j of the cloud forms now: the place, or the studio above the amount.
const ParticleModel& modelOf(const StageAnimation& animation, int j)
{
    return animation.shownAmount > animation.thresholds[static_cast<size_t>(j)]
               ? animation.placeModels[static_cast<size_t>(animation.currentPlace)]
               : animation.studioModel;
}

// Where a particle at p is drawn: the cloud swells about the model's centre with the bass and on
// beats, and rises with the bass.
Vec3 swollen(Vec3 p, const StageAnimation& animation, const CarouselFrame& frame)
{
    // Bass and flash both at 1 give a zoom of 1.08. Height scales about y = 0 because the
    // carousel's centre has y = 0; x and z are taken relative to the centre, or the cloud would
    // slide sideways as it swells away from the origin.
    const float zoom = 1.0f + 0.05f * animation.lowSmooth + 0.03f * animation.flash;
    return { frame.centre.x + (p.x - frame.centre.x) * zoom, p.y * zoom + animation.lift,
             frame.centre.z + (p.z - frame.centre.z) * zoom };
}
} // namespace

RingShape ringShape(const Ring& ring)
{
    const float u = ring.age / kRingLife;
    // Halfway through its life (age 0.55) a ring of strength 1 has alpha 0.25 * 0.55 = 0.1375,
    // floor radius 2.3 and upright radius 1.65. The square would rise again past u = 1, so the
    // fade relies on rings no older than 1.1 s.
    const float v = (1.0f - u) * (1.0f - u) * 0.55f * std::min(ring.strength, 1.0f);
    const float radius = 1.1f + 2.4f * u;
    return { radius, 0.75f * radius, v, 0.7f + 1.9f * u, 0.6f * v };
}

std::optional<juce::Colour> ghostColour(float weight)
{
    if (weight < 0.01f)
        return std::nullopt;
    return Palette::textMuted.withAlpha(0.32f * weight);
}

float sparkleChance(float highSmooth)
{
    // No sparkles up to a level of 0.25, then 0.05 at 0.75, capped at 0.12 from 1.45 on.
    return std::clamp((highSmooth - 0.25f) * 0.1f, 0.0f, 0.12f);
}

float dotSide(float speed, bool inFront)
{
    // A particle in front moving at speed 1 gets 1 + 0.5 + 0.3 = 1.8; the cap of 2.8 is reached at
    // speed 3 in front and 3.6 behind.
    return std::clamp(1.0f + 0.5f * speed + (inFront ? 0.3f : 0.0f), 1.0f, 2.8f);
}

int shownLink(const StageAnimation& animation, int j, float modelScale)
{
    const auto& model = modelOf(animation, j);
    const int k = model.links[static_cast<size_t>(j)];
    // A negative entry means no link, and has to be ruled out before k is used as an index.
    if (k < 0)
        return -1;
    // The same comparison as in modelOf, so two particles that agree here also take their rest
    // points from the same model.
    const auto formsPlace = [&](int i) { return animation.shownAmount > animation.thresholds[static_cast<size_t>(i)]; };
    if (formsPlace(k) != formsPlace(j))
        return -1;
    const auto uj = static_cast<size_t>(j);
    const auto uk = static_cast<size_t>(k);
    // The rest length is in model units and the positions are in the scene, hence the scale. A
    // rest length of 0.1 allows 0.165 at scale 1 and 0.078 at scale 0.42; the constant leaves very
    // short links some slack.
    const float maxLength = length(minus(model.points[uk], model.points[uj])) * modelScale * 1.5f + 0.015f;
    return length(minus(animation.positions[uk], animation.positions[uj])) > maxLength ? -1 : k;
}

StageLayers::StageLayers()
    : projected(static_cast<size_t>(kParticleCount)),
      linkTargets(static_cast<size_t>(kParticleCount)),
      linkedTo(static_cast<size_t>(kParticleCount))
{
    loop.preallocateSpace(kLineCoords * (kTrackSegments + 1));
    frontLinks.preallocateSpace(kLineCoords * kParticleCount);
    backLinks.preallocateSpace(kLineCoords * kParticleCount);
    slowDots.preallocateSpace(kSquareCoords * kParticleCount);
    fastDots.preallocateSpace(kSquareCoords * kParticleCount);
    streaks.preallocateSpace(kLineCoords * kParticleCount);
    // The sparkle chance never exceeds 0.12, so an eighth of the cloud covers the expected number;
    // an unusually full frame merely makes the path grow.
    sparkles.preallocateSpace(kCircleCoords * kParticleCount / 8);
}

void StageLayers::paint(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera, float width)
{
    const auto frame = carouselFrameOf(animation);
    paintFloor(g, camera, frame, animation.rings);
    paintGhosts(g, animation, camera);
    projectParticles(animation, camera, frame);
    paintLinks(g, animation, frame, width);
    paintParticles(g, animation, camera, frame, width);
}

void StageLayers::paintFloor(juce::Graphics& g, const StageCamera& camera, const CarouselFrame& frame,
                             const std::vector<Ring>& rings)
{
    // The same circle that CarouselPlacement moves the models along, lowered to the floor: its
    // centre is at z = -3 and it passes under the origin at t = 0.
    buildLoop(loop, kTrackSegments, camera, [](float t) {
        return Vec3 { 3.0f * std::sin(t), kFloorY, 3.0f * (std::cos(t) - 1.0f) };
    });
    g.setColour(Palette::violet.withAlpha(static_cast<juce::uint8>(0x1f)));
    g.strokePath(loop, juce::PathStrokeType(1.0f));

    buildLoop(loop, kFloorSegments, camera, [](float t) { return Vec3 { 1.35f * std::cos(t), kFloorY, 0.95f * std::sin(t) }; });
    g.setColour(Palette::cyan.withAlpha(static_cast<juce::uint8>(0x24)));
    g.strokePath(loop, juce::PathStrokeType(1.0f));

    // Beat rings are centred on the current model and travel with it as the carousel turns, while
    // the floor ellipse above stays at the origin.
    const auto c = frame.centre;
    for (const auto& ring : rings)
    {
        const auto shape = ringShape(ring);
        buildLoop(loop, kFloorSegments, camera, [&](float t) {
            return Vec3 { c.x + shape.floorRadius * std::cos(t), kFloorY, c.z + shape.floorDepthRadius * std::sin(t) };
        });
        g.setColour(Palette::cyan.withAlpha(shape.floorAlpha));
        g.strokePath(loop, juce::PathStrokeType(1.5f));

        buildLoop(loop, kFloorSegments, camera, [&](float t) {
            return Vec3 { c.x + shape.uprightRadius * std::cos(t), -0.15f + 0.8f * shape.uprightRadius * std::sin(t), c.z };
        });
        g.setColour(Palette::violet.withAlpha(shape.uprightAlpha));
        g.strokePath(loop, juce::PathStrokeType(1.0f));
    }
}

void StageLayers::paintGhosts(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera)
{
    for (int i = 0; i < kPlaceCount; ++i)
    {
        const auto colour = ghostColour(animation.ghostWeight[static_cast<size_t>(i)]);
        if (! colour)
            continue;
        // Wrapping keeps neighbours together across the end of the range: place 99 seen from
        // position 1 is at offset -2, not 98.
        const CarouselPlacement placement(wrapPlaces(static_cast<float>(i) - animation.carouselPosition));
        ghost.clear();
        for (const auto& segment : animation.rawModels[static_cast<size_t>(i)])
        {
            const auto a = camera.project(placement.place(segment.a));
            const auto b = camera.project(placement.place(segment.b));
            ghost.startNewSubPath(a.x, a.y);
            ghost.lineTo(b.x, b.y);
        }
        g.setColour(*colour);
        g.strokePath(ghost, juce::PathStrokeType(1.0f));
    }
}

void StageLayers::projectParticles(const StageAnimation& animation, const StageCamera& camera,
                                   const CarouselFrame& frame)
{
    // The swelling is applied only to the drawn points; the animation's own positions stay
    // untouched, and shownLink measures those.
    for (size_t j = 0; j < projected.size(); ++j)
        projected[j] = camera.project(swollen(animation.positions[j], animation, frame));
}

void StageLayers::paintLinks(juce::Graphics& g, const StageAnimation& animation, const CarouselFrame& frame,
                             float width)
{
    // Refilled for every paint, because follow below uses the entries up by setting them to -1.
    for (int j = 0; j < kParticleCount; ++j)
        linkTargets[static_cast<size_t>(j)] = shownLink(animation, j, frame.scale);
    // Must be complete before the first chain is followed, since it is derived from targets that
    // following erases.
    std::fill(linkedTo.begin(), linkedTo.end(), false);
    for (const int k : linkTargets)
        if (k >= 0)
            linkedTo[static_cast<size_t>(k)] = true;

    frontLinks.clear();
    backLinks.clear();
    int frontEnd = -1;
    int backEnd = -1;
    // Follows the links from particle j for as long as they go on, taking each once, into the path
    // its start's depth chooses; a line that starts where its path ended continues it.
    const auto follow = [&](int j) {
        int at = j;
        while (linkTargets[static_cast<size_t>(at)] >= 0)
        {
            // Clearing the entry as it is read makes the loop end even on a closed chain. With 0
            // to 2, 1 to 2 and 2 to 3, the first walk draws 0, 2, 3 and the walk from 1 stops at
            // 2.
            const int k = std::exchange(linkTargets[static_cast<size_t>(at)], -1);
            const auto& a = projected[static_cast<size_t>(at)];
            const auto& b = projected[static_cast<size_t>(k)];
            const bool inFront = a.depth > frame.frontDepth;
            auto& path = inFront ? frontLinks : backLinks;
            auto& end = inFront ? frontEnd : backEnd;
            // Each path remembers its own last particle. When a chain crosses from front to back,
            // the other path ended elsewhere, so it needs a fresh start point or a stray line
            // would join the two places.
            if (end != at)
                path.startNewSubPath(a.x, a.y);
            path.lineTo(b.x, b.y);
            end = k;
            at = k;
        }
    };
    // Chains from their first particle, then whatever is left (closed loops).
    for (int j = 0; j < kParticleCount; ++j)
        if (! linkedTo[static_cast<size_t>(j)])
            follow(j);
    for (int j = 0; j < kParticleCount; ++j)
        follow(j);

    // The bass share is capped at 1, so the glow ranges from 0.18 to 0.68 for bass and flash
    // between 0 and 1.
    const float glow = 0.18f + 0.3f * std::min(animation.lowSmooth, 1.0f) + 0.2f * animation.flash;
    const auto soft = [](float strokeWidth) {
        return juce::PathStrokeType(strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    };
    // Widest and faintest first: two soft strokes form the halo of the front links, the thin back
    // links follow, and the crisp front lines go last so that nothing here covers them.
    g.setGradientFill(accent(0.25f * glow, width));
    g.strokePath(frontLinks, soft(7.0f + 5.0f * animation.flash));
    g.setGradientFill(accent(0.6f * glow, width));
    g.strokePath(frontLinks, soft(3.0f));
    g.setGradientFill(accent(0.35f, width));
    g.strokePath(backLinks, juce::PathStrokeType(1.0f));
    g.setGradientFill(accent(0.85f, width));
    g.strokePath(frontLinks, juce::PathStrokeType(1.2f));
}

void StageLayers::paintParticles(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera,
                                 const CarouselFrame& frame, float width)
{
    slowDots.clear();
    fastDots.clear();
    streaks.clear();
    sparkles.clear();
    // Seeded per three frames, so a sparkle stays lit for three frames at 60 per second.
    juce::Random random(animation.frameCount / 3);
    const float chance = sparkleChance(animation.highSmooth);

    for (size_t j = 0; j < projected.size(); ++j)
    {
        const auto& p = projected[j];
        const auto velocity = animation.velocities[j];
        const float speed = length(velocity);
        const float side = dotSide(speed, p.depth > frame.frontDepth);
        (speed > 0.25f ? fastDots : slowDots).addRectangle(p.x - 0.5f * side, p.y - 0.5f * side, side, side);

        if (speed > 0.6f)
        {
            const auto position = animation.positions[j];
            // The tail lies 0.07 s of travel behind, so 0.07 units at speed 1. It is swollen like
            // the particle itself, otherwise the streak would point away from the real motion.
            const Vec3 trail { position.x - 0.07f * velocity.x, position.y - 0.07f * velocity.y,
                               position.z - 0.07f * velocity.z };
            const auto tail = camera.project(swollen(trail, animation, frame));
            streaks.startNewSubPath(tail.x, tail.y);
            streaks.lineTo(p.x, p.y);
        }

        // One number is drawn for each particle, whether it sparkles or not, so a given particle
        // gets the same number in each frame that shares the seed. A chance of 0 never passes, as
        // nextFloat is at least 0.
        if (chance > random.nextFloat())
            sparkles.addEllipse(p.x - 1.6f, p.y - 1.6f, 3.2f, 3.2f);
    }

    g.setGradientFill(accent(0.45f, width));
    g.strokePath(streaks, juce::PathStrokeType(1.0f));
    g.setColour(juce::Colours::white.withAlpha(0.55f + 0.3f * animation.flash));
    g.fillPath(slowDots);
    g.setGradientFill(accent(1.0f, width));
    g.fillPath(fastDots);
    // The halo stroke reaches 1.5 units beyond the circle's radius of 1.6; the white fill comes
    // afterwards and covers its inner half.
    g.setColour(Palette::cyan.withAlpha(static_cast<juce::uint8>(0x40)));
    g.strokePath(sparkles, juce::PathStrokeType(3.0f));
    g.setColour(juce::Colours::white);
    g.fillPath(sparkles);
}
