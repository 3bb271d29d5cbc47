#pragma once
// The envoy's persuasion after the player has said no: he gives up, or argues, and the player's
// resistance and his aide's insight decide. The three negotiations that ask the player share the
// steps and differ in their lines.

struct PersuasionLines {
  const char* give_up_host;    // the player's line when the envoy gives up; nullptr for none
  const char* give_up_envoy;
  const char* opening;         // takes a line break and the name of the player's ruler
  const char* closing;
  const char* dismissal;       // the player sends him away
  const char* dismissed;       // the envoy's answer
  const char* won_over;        // the player is won over
  int won_value;               // the pact's seasons when won over
};

extern const PersuasionLines kTreatyPersuasion;      // a non-aggression pact asked of the player
extern const PersuasionLines kGuestOfferPersuasion;  // the player offered guest status
extern const PersuasionLines kGuestPleaPersuasion;   // the player asked to host a guest

// The outcome of the scene's question and its persuasion.
struct SceneAnswer {
  int seasons;    // -1 refused, else the pact's seasons so far
  bool accepted;  // the last answer was 決, no line after it: the acceptance lines follow
};

// The persuasion by `envoy` with the given lines, after the player's 否.
SceneAnswer Persuade(const PersuasionLines& lines, int envoy);
