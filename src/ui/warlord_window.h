#pragma once
// The warlord window TForm5: the status panel of the warlord ShownGun with his headquarters seats,
// buttons to step through the warlords in play and to jump to the shown warlord's camp, and the
// person box of a seat on a right click.
#include "platform/form.h"
#include "platform/image.h"
#include "platform/speed_button.h"

class TForm5 : public platform::Form {
 public:
  TForm5();
  ~TForm5() override;

  platform::Image imgUGaku{this, "imgUGaku"};
  platform::SpeedButton sbnGunLeft{this, "sbnGunLeft"};
  platform::SpeedButton sbnGunMidle{this, "sbnGunMidle"};
  platform::SpeedButton sbnGunRight{this, "sbnGunRight"};

  void imgUGakuMouseDown(platform::MouseButton button, int x, int y);
  void sbnGunLeftClick();
  void sbnGunRightClick();
  void sbnGunMidleClick();
};

// The warlord after `w` in steps of `step` (-1 or +1) through 1..7, wrapping, that is in play (a rank
// of 0 or more); at most seven steps, and `w` itself when no other warlord qualifies.
int StepShownGun(int w, int step);
