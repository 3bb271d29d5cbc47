#pragma once
// What the two negotiations share: the envoy's arrival scene, the news on the message line, the
// legitimacy of the emperor's city, and the redraw after an envoy of the player's or to him.
#include <string>
#include <string_view>

inline constexpr int kMissionFood = 10000;  // the price of a mission, and the guest's support

bool IsLandedOrCourt(int w);  // warlords 1..7
// Whether w holds the emperor's city or is the court itself.
bool LendsLegitimacy(int w);
// The warlord window shows w, and the negotiation picture is shown.
void ShowEnvoyArrival(int w);
// The scene's picture is taken away.
void HideEnvoyPicture();
// A line with the close button alone; each "%s" becomes a line break.
void Speak(int speaker, std::string_view text);
// A line with the close button alone, shown as given.
void SpeakAsIs(int speaker, const std::string& text);
// The player's question with 決 and 否: true for 決.
bool AskPlayer(int speaker, const std::string& text);
// The fame gain appended to the message line: "(line break)名声が[+n]上昇しました。".
void AppendFameGain(int gained);
// One of the envoy's skills becomes known to the player, his unit and both panels are redrawn.
void RedrawAfterMission(int envoy);
// The name of w's camp and of w's ruler.
std::string GunName(int w);
std::string RulerName(int w);
