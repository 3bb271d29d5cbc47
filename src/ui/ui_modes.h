#pragma once
// Codes of UiMode, what the next click or choice means.
#include <cstdint>

inline constexpr std::int16_t UiIdle = 0;              // the player's prompt, or the clock running
inline constexpr std::int16_t UiMoveWait = 110;        // a person move waits for its second click
inline constexpr std::int16_t UiRecruit = 120;         // a talent star was clicked
inline constexpr std::int16_t UiReplay = 130;          // the history replay runs
inline constexpr std::int16_t UiTalkMenu = 210;        // the 政治 sub-menu
inline constexpr std::int16_t UiPickInterviewee = 220;  // waiting for the vassal to interview
inline constexpr std::int16_t UiInterview = 221;       // a vassal was picked
inline constexpr std::int16_t UiGift = 222;            // the treasure list is on the choice panel
inline constexpr std::int16_t UiPolicyCouncil = 230;   // the policy council's proposals are up
inline constexpr std::int16_t UiWanderCouncil = 270;   // the council on a wandering army is up
inline constexpr std::int16_t UiMilitaryMenu = 310;    // the 軍事 sub-menu
inline constexpr std::int16_t UiRallyCheck = 320;      // passing state of the military menu
inline constexpr std::int16_t UiPickRally = 321;       // waiting for the own city to rally in
inline constexpr std::int16_t UiPickTarget = 330;      // waiting for the city to attack
inline constexpr std::int16_t UiTroopAmount = 331;     // the troop amounts are on the choice panel
inline constexpr std::int16_t UiAppoint = 332;         // vanguard and staff officer being appointed
inline constexpr std::int16_t UiPickVanguard = 333;    // waiting for the click on the vanguard
inline constexpr std::int16_t UiPickStaff = 334;       // waiting for the click on the staff officer
inline constexpr std::int16_t UiMarching = 335;        // the player's campaign has marched out
inline constexpr std::int16_t UiPickMove = 340;        // waiting for the wandering army's new city
inline constexpr std::int16_t UiBtlOrder = 520;        // the player's battle order
inline constexpr std::int16_t UiBtlMarch = 530;        // march scene, stepped by the timer
inline constexpr std::int16_t UiBtlClash = 540;        // engagement scene, stepped by the timer
inline constexpr std::int16_t UiBtlPursuit = 550;      // pursuit scene, stepped by the timer
inline constexpr std::int16_t UiBtlEnd = 560;          // end scene, stepped by the timer
inline constexpr std::int16_t UiPickChancellor = 810;  // waiting for the successor chancellor
inline constexpr std::int16_t UiTitleVote = 820;       // the title council's vote is up
inline constexpr std::int16_t UiGameOver = 7000;       // the game has ended
