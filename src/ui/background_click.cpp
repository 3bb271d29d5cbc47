#include "ui/background_click.h"

#include "state/tables.h"
#include "state/title.h"

void imgHaikeiMouseDown(platform::MouseButton, int x, int y) {
  if (Busy != 0) return;
  if (GamePhase == PhasePickGun) PickOwnGun(x, y);
}
