#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildStrangePlaceScene(int slot, WireModel& model)
{
    switch (slot)
    {
        default:
            break;
    }
    (void) model;
}
