#include "turn/history_map.h"

void RecordRekiZu(int) {}
void ClearRekiZu() {}
void StartRekiZu() {}
void StepRekiZu() {}
