#pragma once
// The step tables of the march phase's scenes. Each plays step `step` of its scene and gives the
// picture tile to show at the end of the step (kPictureStays: none), or kSceneEnd when the scene
// is over.
#include "battle/scene_steps.h"

inline constexpr int kSceneEnd = -1;

int PlayRouteStep(int step);      // the march itself, by route kind (scene 0..49)
int PlayStarStep(int step);       // an event star over the battlefield (61..65)
int PlayStratagemStep(int step);  // a march stratagem of the defender (71..75)
int PlaySlainStep(int step);      // a commander slain by a stratagem (99)
