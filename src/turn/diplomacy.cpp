#include "turn/diplomacy.h"

void NegotiateTreaty() {}
void NegotiateKyakusyou(int) {}
