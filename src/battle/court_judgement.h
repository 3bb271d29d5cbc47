#pragma once
// The Han court's judgement of an attack: a warlord who wages war against the court's interests is
// named a rebel, unless his vassal directs the court's secretariat.

// Judges the attack of the battle that starts (the attacking and defending sides of BtlSide).
void JudgeAttackByCourt();
