#pragma once
// The basic policies (基本政策) a warlord carries out at the start of each of its turns, the palace
// ceremony that crowns a palace, and the player's learning of one of a person's skills.
#include <functional>

// Carries out TGun.Policy of ActGun once. Messages are shown only when ActGun is the player.
void ExecPolicy();
// The city part of the farming policy of ActGun: its cities grow, the discontented ones calm down.
void ApplyFarmingEffect();
// The completion of a palace of ActGun; cost is the (negative) food change that paid for it.
void HoldPalaceCeremony(int cost);
// The player learns one skill of person p (1..110), drawn at random; others are ignored.
void RevealSyouSkill(int p);

// The routines of the rest of the game that the policies hand their work to. They are the game's
// own unless a test puts others in their place to watch the policies by themselves.
struct PolicyCalls {
  std::function<void(int p, int& d)> AddSyouHealth;
  std::function<void()> RunLevyEvent;
  std::function<void()> RunCollectEvent;
  std::function<void()> RunBenevolenceEvent;
  std::function<void()> NegotiateTreaty;
  std::function<void(int mode)> NegotiateKyakusyou;
  std::function<void()> ReportSyouStars;
  std::function<void(int mode)> RunAiRecruit;
};

PolicyCalls GamePolicyCalls();     // the game's own routines
extern PolicyCalls ThePolicyCalls;  // what the policies call; GamePolicyCalls() at start
