#pragma once
// How the court's storyline speaks: the cast of a scene, single lines, and the pauses between.
#include <string>
#include <string_view>

#include "events/court_lines.h"

// The persons who play the roles of a scene; the fixed ones (the emperor, the official, 137, the
// player's figure and aide) are filled in by the constructor.
struct CourtCast {
  CourtCast();
  int envoy = 0;
  int adviser = 0;
  int ruler = 0;
  int chancellor = 0;
  int director = 0;
  int Of(CourtRole role) const;
};

// Each line of `scene`, in order, with the OK button alone.
void PlayCourtScene(const CourtScene& scene, const CourtCast& cast);
// One line by `speaker` (kind 0 unless given, `named` the person a kind names), OK alone; the
// text is shown as it stands.
void CourtSays(int speaker, std::string_view text, int kind = 0, int named = 0);
// The same with Yes and No; true for Yes.
bool CourtAsks(int speaker, std::string_view text, int kind = 0, int named = 0);
// A status line of the message box, kind 0.
void CourtStatus(std::string_view text);

// The player's figure, aide and form of address.
int PlayerFigure();
int PlayerAide();
std::string CallName();

// Event picture n over the map, then a pause of OpSpeed x per + base ms.
void ShowCourtPicture(int picture, int per, int base);
void CourtPause(int per, int base);
// Hides the picture panel over the map.
void HideCourtPicture();
