#pragma once
// The acting warlord's army marker while a battle that is not shown runs in the background.

enum AnimGunMarkerKind : int {
  AnimMove = 0,   // to the battle's target city
  AnimHop = 1,    // the march
  AnimShake = 2,  // the engagement
  AnimHide = 3,   // the battle is over
  AnimBeeps = 4,  // a city falls
};

// Moves or animates GunMarker[ActGun]; the target point is (TTosi.MapX + 40, TTosi.MapY + 86) of
// the battle's target city. The beeps sound only while the battle sound option is ticked.
void AnimGunMarker(int kind);
