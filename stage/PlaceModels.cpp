#include "stage/PlaceModels.h"

#include "stage/PlaceScenes.h"

#include <array>
#include <cstddef>

namespace
{
using SceneBuilder = void (*)(int slot, WireModel& model);

// One builder per category of ten places, in category order.
constexpr std::array<SceneBuilder, 10> sceneBuilders { buildPartyScene,     buildHomeScene,      buildOutsideScene,
                                                       buildHugePlaceScene, buildOnTheMoveScene, buildGadgetScene,
                                                       buildOnTheLineScene, buildOldSchoolScene, buildStrangePlaceScene,
                                                       buildEffectScene };

// The Old AM radio stands in for any index outside the table.
constexpr int fallbackPlace = 70;
} // namespace

WireModel buildPlaceModel(int index)
{
    if (index < 0 || index >= 100)
        index = fallbackPlace;

    WireModel model;
    sceneBuilders[static_cast<std::size_t>(index / 10)](index % 10, model);
    return model;
}
