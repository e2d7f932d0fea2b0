#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildPartyScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
