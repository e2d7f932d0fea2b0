#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildHomeScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
