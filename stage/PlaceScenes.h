#pragma once

#include "stage/WireModel.h"

// The scenes of one category of ten places; slot is the place's position in it (0..9).
void buildPartyScene(int slot, WireModel& model);       // places 0..9
void buildHomeScene(int slot, WireModel& model);        // places 10..19
void buildOutsideScene(int slot, WireModel& model);     // places 20..29
void buildHugePlaceScene(int slot, WireModel& model);   // places 30..39
void buildOnTheMoveScene(int slot, WireModel& model);   // places 40..49
void buildGadgetScene(int slot, WireModel& model);      // places 50..59
void buildOnTheLineScene(int slot, WireModel& model);   // places 60..69
void buildOldSchoolScene(int slot, WireModel& model);   // places 70..79
void buildStrangePlaceScene(int slot, WireModel& model); // places 80..89
void buildEffectScene(int slot, WireModel& model);      // places 90..99
