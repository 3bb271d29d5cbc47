#pragma once
// The topics a vassal may bring up in the player's interview, tried in this order until one of
// them has something to say. Each returns true when it did.

bool TellStarSighting(int m);
bool ProposeUrgentMeasure(int m);
bool TellTalentReading(int m);
bool TellFortuneOrStore(int m);
bool ReportOnTheLand(int m);
bool GiveAdvice(int m);
