#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildGadgetScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
