/*
 * Plays the marker of the acting warlord as a chain of blocking steps: each step changes the
 * bounds, lets the message loop run so the change can appear, then pauses. AnimGunMarker picks the
 * sequence, and the helpers share the battle's target city and the OpSpeed option.
 */
#include "ui/anim_marker.h"

#include "battle/battle_state.h"
#include "platform/application.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/unit_geometry.h"

namespace {

void Beep() {
  if (OpBeep()) platform::App().Beep();
}

void Pause(int milliseconds) { platform::App().Pause(milliseconds); }

void ProcessMessages() { platform::App().ProcessMessages(); }

void MoveBy(platform::Image& marker, int dx, int dy) {
  marker.SetBounds(marker.Left() + dx, marker.Top() + dy, marker.Width(), marker.Height());
}

// Places the marker at the target city's point; false when the battle has no target city.
bool PlaceAtTarget(platform::Image& marker) {
  const int c = BtlState.TgtTosi;
  if (!IsTosi(c)) return false;
  marker.SetBounds(Tosi[c].MapX + 40, Tosi[c].MapY + 86, marker.Width(), marker.Height());
  return true;
}

void Hop(platform::Image& marker) {
  if (!PlaceAtTarget(marker)) return;
  ProcessMessages();
  Pause(OpSpeed * 30 + 100);
  Beep();
  // The offsets add up to -43, so the marker comes to rest 43 pixels above the target point; the
  // closing 0 only holds it there one pause longer.
  for (int dy : {-6, -8, -13, -20, 4, 0}) {
    MoveBy(marker, 0, dy);
    ProcessMessages();
    Pause(OpSpeed * 8 + 25);
  }
  Beep();
}

void Shake(platform::Image& marker) {
  // Both columns sum to zero, which brings the marker back to where it started.
  constexpr int kSteps[5][2] = {{-5, 5}, {10, -10}, {-10, 0}, {10, 10}, {-5, -5}};
  for (const auto& step : kSteps) {
    MoveBy(marker, step[0], step[1]);
    Beep();
    ProcessMessages();
    Pause(18);
  }
  Pause(OpSpeed * 30 + 100);
}

}  // namespace

void AnimGunMarker(int kind) {
  // Handled before the marker lookup, so the beeps sound even when ActGun has no marker.
  if (kind == AnimBeeps) {
    Pause(30);
    Beep();
    Pause(30);
    Beep();
    Pause(48);
    Beep();
    return;
  }
  platform::Image* marker = GunMarkerOf(ActGun);
  if (marker == nullptr) return;
  switch (kind) {
    case AnimMove:
      ProcessMessages();
      PlaceAtTarget(*marker);
      break;
    case AnimHop:
      Hop(*marker);
      break;
    case AnimShake:
      Shake(*marker);
      break;
    case AnimHide:
      marker->Hide();
      ProcessMessages();
      break;
    default:
      break;
  }
}
