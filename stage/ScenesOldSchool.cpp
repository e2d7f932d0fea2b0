#include "stage/PlaceScenes.h"

#include "stage/WireBuilders.h"

void buildOldSchoolScene(int slot, WireModel& model)
{
    switch (slot)
    {
        default:
            break;
    }
    (void) model;
}
