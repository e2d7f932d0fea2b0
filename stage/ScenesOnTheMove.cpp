#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildOnTheMoveScene(int slot, WireModel& model)
{
    (void) slot;
    (void) model;
}
