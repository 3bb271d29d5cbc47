#pragma once
// What is said in a captive's hearing, chosen by a number the hearing computes.
#include <string_view>

// The aide's advice before a forced execution, by a = ability sum with a little chance.
std::string_view ExecutionAdvice(int a);
// The captive's last words after that advice (answer 0..3 drawn at random).
std::string_view LastWords(int a, int answer);
// The captive's words before the player decides, by v = chance + fidelity + loyalty.
std::string_view CaptiveWords(int v);
// The chancellor's words to a released captive, by a = ability sum with a little chance.
std::string_view ReleaseWords(int a);
// A captive's words on entering service, by v = chance + fidelity.
std::string_view ServiceWords(int v);
// A captive's refusal of service, by v = chance + fidelity + loyalty.
std::string_view RefusalWords(int v);
