#pragma once
// What the policy follow-up events share: the player's questions, the fights against rebels and
// bandits, and the redraw after a vassal of the player has acted.
#include <string_view>

inline constexpr int kAskButtons = 2;  // 決 and 否

// A proposal to the player, person-window kind `kind`: true when he answers 決.
bool PlayerAgrees(int kind, int speaker, std::string_view text);
// A line with the close button alone, shown as given.
void Tell(int kind, int speaker, std::string_view text);
// valour + 兵法 + 外交 of p: the strength he brings against rebels and bandits.
int FightingSkill(int p);
// Centres the main map on city c.
void ScrollToTosi(int c);
// After a vassal of the player has acted: one of his skills becomes known, his unit and both
// status panels are redrawn.
void RedrawAfterDeed(int v);
// The city a person reports from: his garrison, or the camp city when he is in the headquarters;
// 0 when neither is a city.
int TosiOfSyou(int p, int w);

// How a fight of strength P against rebels of strength R ends.
enum class FightResult { Clear, Hard, Defeat };
FightResult JudgeFight(int p_strength, int r_strength);
// The clear victory's multiplier (3P) div (2R) + 1, at most 10.
int VictoryFactor(int p_strength, int r_strength);
// Changes by the clamped adders, for the events' many small steps.
void ChangeFame(int w, int d);
void ChangeSupport(int c, int d);
void ChangeDevelop(int c, int d);
void ChangeMerit(int p, int d);
void ChangeHealth(int p, int d);
