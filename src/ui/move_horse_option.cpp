#include "ui/move_horse_option.h"

namespace {

bool uma_paka = true;  // the box's default

}  // namespace

bool OpUmaPaka() { return uma_paka; }

void SetOpUmaPaka(bool ticked) { uma_paka = ticked; }
