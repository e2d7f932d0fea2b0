#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildOutsideScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
