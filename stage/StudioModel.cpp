/*
 * Builds the studio as a wire model in model units: two monitors mirrored about x = 0, and between
 * and beneath them a flat outline, a low box and an upright rounded rectangle. The parts share the
 * plane y = -0.6 as their base.
 */
#include "stage/PlaceModels.h"

#include "stage/WireBuilders.h"

namespace
{
// A monitor: cabinet, then woofer, its cap and the tweeter on the front face.
void addMonitor(WireModel& model, float x)
{
    addBox(model, { x, -0.2f, 0.0f }, { 0.5f, 0.8f, 0.5f });
    addArc(model, Plane::facing, 12, { x, -0.33f, 0.25f }, 0.16f, 0.0f, kFullTurn);
    addArc(model, Plane::facing, 12, { x, -0.33f, 0.25f }, 0.072f, 0.0f, kFullTurn);
    addArc(model, Plane::facing, 12, { x, 0.05f, 0.25f }, 0.06f, 0.0f, kFullTurn);
}
} // namespace

WireModel buildStudioModel()
{
    WireModel model;
    addMonitor(model, -0.8f);
    addMonitor(model, 0.8f);

    addLine(model, { -1.3f, -0.6f, -0.5f }, { 1.3f, -0.6f, -0.5f });
    addLine(model, { 1.3f, -0.6f, -0.5f }, { 1.3f, -0.6f, 0.6f });
    addLine(model, { 1.3f, -0.6f, 0.6f }, { -1.3f, -0.6f, 0.6f });
    addLine(model, { -1.3f, -0.6f, 0.6f }, { -1.3f, -0.6f, -0.5f });

    addBox(model, { 0.0f, -0.55f, 0.25f }, { 0.9f, 0.04f, 0.3f });

    addRoundedRect(model, Plane::facing, { 0.0f, 0.05f, -0.3f }, 1.0f, 0.6f, 0.04f);
    // Runs from the rectangle's lower edge, 0.05 - 0.6 / 2 = -0.25, down to that plane.
    addLine(model, { 0.0f, -0.25f, -0.3f }, { 0.0f, -0.6f, -0.3f });
    return model;
}
