#pragma once
// What the advisors say before a sortie: the route warnings and the counsel's verdicts and remarks.
// Every "%s" receives a line break unless the row says otherwise.
#include <array>

// The three warnings of a long march into a remote area, and of a crossing of the Yangtze.
extern const std::array<const char*, 3> RemoteMarchAdvice;
extern const std::array<const char*, 3> RiverCrossingAdvice;
extern const char* const PlankRoadAdvice;
// The crossing into warlord 2's land; its first "%s" is that warlord's camp name.
extern const char* const SouthernRiverAdvice;

// One verdict of the counsel: the line for scores up to `upTo`; the %s slots are empty where
// `emptySlots` says so.
struct TCounselVerdict {
  int upTo;
  const char* text;
  bool emptySlots;
};
// When the player attacks: the verdicts from the worst to the best; the first two rows are spoken
// only while the army has food to spare (more than 130 per 100 men), otherwise the short-of-food rows.
extern const std::array<TCounselVerdict, 8> AttackVerdicts;
extern const std::array<const char*, 2> ShortOfFoodVerdicts;
// When the player's army answers an attack: from the surest win to the hopeless fight.
extern const std::array<TCounselVerdict, 6> DefenceVerdicts;

extern const char* const SurplusStaffRemark;
extern const char* const PostsOrderRemark;
// The court: the target shelters the emperor (its "%s" after the first is the emperor's name), or
// calls itself emperor; then the warning about the lost titles.
extern const char* const EmperorShelterRemark;
extern const char* const PretenderRemark;
extern const char* const LostTitlesRemark;
extern const std::array<const char*, 4> FoodRemarks;
