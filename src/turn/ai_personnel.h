#pragma once
// The computer warlords' own government: postings, the choice of policy, the search for hidden
// talents, the chancellor's interviews, the field army's camp and the answer to a wandering army.
#include <array>

// The codes a person's TSyou.TaskCode holds during a personnel pass; a person keeps the first code
// of 2 or more he receives.
enum AiTaskCode : int {
  TaskNotOurs = -1,           // not the warlord's person, or not in play
  TaskOpen = 0,               // not yet considered
  TaskFree = 1,               // considered and free to be posted elsewhere
  TaskChancellor = 2,         // the chancellor; also a warrior brought into the field army
  TaskArmyWarrior = 3,        // the field army's best warrior, kept
  TaskAide = 4,               // the aide, while there is a camp
  TaskNewAdvisor = 7,         // without a camp: a strategist brought into the aide's seat
  TaskAdvisorKept = 8,        // without a camp: the aide kept
  TaskThreatFirstIn = 11,
  TaskThreatFirstKept = 12,
  TaskThreatSecondIn = 13,
  TaskThreatSecondKept = 14,
  TaskAdequate = 20,          // an officer rated adequate for a city near foreign peoples
  TaskExposedFirstIn = 21,
  TaskExposedFirstKept = 22,
  TaskExposedSecondIn = 23,
  TaskExposedSecondKept = 24,
  TaskAdminIn = 31,           // administrator brought into an empty seat
  TaskReviewIn = 33,          // administrator brought into a seat by the seat review
  TaskReviewKept = 34,        // seat holder kept by the release review
  TaskBorderFirstIn = 41,
  TaskBorderFirstKept = 42,
  TaskBorderSecondIn = 43,
  TaskBorderSecondKept = 44,
  TaskRestFirst = 51,         // seat holder in poor health sent to a city's first post
  TaskRestSecond = 53,
  TaskPostedFirst = 61,       // free person posted to an empty first post
  TaskPostedSecond = 63,
  TaskAideIn = 71,            // strategist brought into the empty aide's seat
};

// A list of cities that SortTosiByNeed fills; a 0 entry ends it.
using TosiList = std::array<int, 33>;

// One pass of warlord w's postings: the headquarters seats and the garrisons of threatened, exposed
// and border cities, the administration, rest for the ailing and posts for the free.
void RunAiPersonnel(int w);
// Rates whether city c's officers suit a city near foreign peoples or local powers: codes its
// officers and leaves its need in TTosi.Scratch (0 when adequately held).
void RateAiTosiNeed(int w, int c);
// Appends the cities whose TTosi.Scratch lies in 1..8999 to `list`, lowest value first (the first
// city on a tie), clearing each one's value as it is taken.
void SortTosiByNeed(TosiList& list);
// Gives person p (1..110) the code while his code is 0 or 1; anything else is left alone.
void SetSyouTask(int p, int code);

// The next policy of ActGun: landed and wandering. When three tries find none, the policy stays and
// the chancellor holds an interview instead.
void ChooseAiPolicy();
void ChooseAiWanderPolicy();

// The computer's talent search for ActGun: mode 0 the routine search of every turn, 1 the talent
// policy (which first frees two seats).
void RunAiRecruit(int mode);
// ActGun's chancellor meets the vassal most in need of it, when his health allows.
void RunAiInterview();

// ActGun's decision on its field army's camp, given the target t and the threatened city h of the
// evaluation: 0 unchanged, 1 camp set, 2 camp withdrawn.
int DecideAiCamp(int t, int h);
// ActGun's answer to a wandering army camped in its land: the wandering warlord answered, or 0.
int DecideAiWanderResponse();
