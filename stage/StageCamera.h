#pragma once

#include "stage/WireModel.h"

struct StageAnimation;

// A scene point as the camera sees it: position in the stage's units and depth towards the viewer
// (larger is nearer).
struct ScreenPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
};

// The camera's turn about the vertical axis (radians): a slow sway, the pointer across the editor
// and the swing of the models.
float cameraYawOf(const StageAnimation& animation);

// The camera's tilt (radians, positive looks down): the pointer down the editor tilts it further.
float cameraPitchOf(const StageAnimation& animation);

// The stage's perspective camera: it stands 4.6 model units in front of the origin and looks at the
// centre of a stage of the given size; a punch lengthens the focal length, pulling the scene closer.
class StageCamera
{
public:
    StageCamera(float yaw, float pitch, float punch, float width, float height);

    ScreenPoint project(Vec3 p) const;

private:
    float cosYaw, sinYaw, cosPitch, sinPitch;
    float focalLength;
    float centreX, centreY;
};

// Where a place stands when it is `offset` places (wrapped, -50..50) from where the carousel faces:
// turned against the carousel's turn, shrunk away from the front, and carried along the carousel's
// circle of radius 3 whose front point is the origin.
class CarouselPlacement
{
public:
    explicit CarouselPlacement(float offset);

    // A model point of that place in the scene.
    Vec3 place(Vec3 p) const;

    Vec3 centre;        // where the model's origin lands
    float scale = 1.0f; // 1 in front, 0.42 from one place away on
private:
    float cosTurn, sinTurn;
};

// The current model on the carousel: its centre, its scale, and the depth beyond which a particle
// counts as in front of it.
struct CarouselFrame
{
    Vec3 centre;
    float scale = 1.0f;
    float frontDepth = 0.0f;
};

CarouselFrame carouselFrameOf(const StageAnimation& animation);
