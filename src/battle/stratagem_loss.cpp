#include "battle/stratagem_loss.h"

void ApplyStratagemLoss(int) {}
