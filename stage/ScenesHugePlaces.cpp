#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildHugePlaceScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
