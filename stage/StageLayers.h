#pragma once

#include "stage/StageAnimation.h"
#include "stage/StageCamera.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

// The two rings a beat sends out from the current model: a flat one on the floor and an upright one,
// growing over the ring's 1.1 s life while they fade.
struct RingShape
{
    float floorRadius = 0.0f;      // across; the floor ring is 0.75 of that deep
    float floorDepthRadius = 0.0f;
    float floorAlpha = 0.0f;
    float uprightRadius = 0.0f;
    float uprightAlpha = 0.0f;
};

RingShape ringShape(const Ring& ring);

// The colour of a carousel ghost of the given weight, or nothing when it is too faint to draw.
std::optional<juce::Colour> ghostColour(float weight);

// The chance per particle and frame that it sparkles, from the eased treble level.
float sparkleChance(float highSmooth);

// The side of a particle's dot: fast particles and those in front of the model grow.
float dotSide(float speed, bool inFront);

// The particle that particle j is joined to by a visible line, or -1: both must form the same model
// (place or studio) and lie near their places in it, so no line spans a morph or a kick.
int shownLink(const StageAnimation& animation, int j, float modelScale);

// Draws the stage's scene, back to front: the carousel track, the floor ellipse, the beat rings, the
// ghosts of the neighbouring places, then the particle cloud as glowing links, dots, motion streaks
// and sparkles. It keeps its scratch storage between paints, so a frame allocates nothing once the
// first has sized it.
class StageLayers
{
public:
    StageLayers();

    // Paints the scene on a stage `width` units wide, as `camera` sees it.
    void paint(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera, float width);

private:
    void paintFloor(juce::Graphics& g, const StageCamera& camera, const CarouselFrame& frame,
                    const std::vector<Ring>& rings);
    void paintGhosts(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera);
    void projectParticles(const StageAnimation& animation, const StageCamera& camera, const CarouselFrame& frame);
    void paintLinks(juce::Graphics& g, const StageAnimation& animation, const CarouselFrame& frame, float width);
    void paintParticles(juce::Graphics& g, const StageAnimation& animation, const StageCamera& camera,
                        const CarouselFrame& frame, float width);

    std::vector<ScreenPoint> projected; // the particles this paint, in particle order
    // The links shown this paint, strung into chains so that a line of the model is stroked as one
    // polyline (round joints in place of two round ends per link: the same outline, far fewer edges).
    std::vector<int> linkTargets;
    std::vector<bool> linkedTo; // whether a shown link ends at the particle
    juce::Path loop;                    // the track, the floor and each ring in turn
    juce::Path ghost;
    juce::Path frontLinks;
    juce::Path backLinks;
    juce::Path slowDots;
    juce::Path fastDots;
    juce::Path streaks;
    juce::Path sparkles;
};
