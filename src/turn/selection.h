#pragma once
// Choosing the right person of a warlord for a job (将選び), and the leader of a battle side.

// The selection modes. Each fixes the candidates, their score, the guards they must pass and
// usually the health they need; see the table in selection_modes.cpp.
enum SyouErabiMode : int {
  ErabiHqWarrior = 1,          // 武: headquarters, then the city under consideration
  ErabiHqStrategist = 2,       // 智: headquarters, then the city
  ErabiHqAdministrator = 4,    // 内政 of the headquarters
  ErabiHqDiplomat = 5,         // 外交 of the headquarters
  ErabiHqCounsellor = 6,       // 智 + 2 × 政 of seats 1..7, loyal vassals only
  ErabiFitWarrior = 8,         // 武 weighed by health: headquarters, then the city
  ErabiFitStrategist = 9,      // 智 weighed by health: headquarters, then the city
  ErabiWarrior = 11,           // 武 of all vassals
  ErabiStrategist = 12,        // 智 of all vassals
  ErabiChancellor = 13,        // the all-round vassal, for a new chancellor
  ErabiEnvoy = 14,             // 外交 and loyalty
  ErabiWanderCommander = 15,   // 武 + 智
  ErabiTournament = 16,        // valour and luck, not the ruler
  ErabiPoetry = 17,            // skills and luck, not the ruler
  ErabiAbdicationEnvoy = 18,   // administrators and diplomats first, then any modest vassal
  ErabiPostWarrior = 21,       // the computer's postings, 21..29
  ErabiPostStrategist = 22,
  ErabiPostSecondStrategist = 23,
  ErabiPostGovernor = 24,
  ErabiPostOfficial = 25,
  ErabiPostTactician = 26,
  ErabiPostSecondTactician = 27,
  ErabiPostAdvisor = 28,
  ErabiPostSecondAdvisor = 29,
  ErabiFoodMinister = 34,      // 内政 of the headquarters, not the chancellor
  ErabiUnarmedWarrior = 41,    // 武 of the vassals without a favourite weapon
  ErabiAnyStrategist = 42,     // 智 of all vassals, whatever their health
};

// The person of warlord w (1..8) that `mode` picks, 0 when nobody qualifies. noise (0 or more)
// lets weaker candidates win now and then. Changes nothing but the random generator's state; an
// unknown mode shows an error box and gives 0.
int SyouErabi(int mode, int w, int noise);

// The commander who leads battle side s (0 or 1), 0 when the side has none.
int GetBtlLeader(int s);
