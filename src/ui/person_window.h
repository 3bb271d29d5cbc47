#pragma once
// The person window: the small portrait window in which every person of the game speaks, and the
// person, city and version boxes that share it.
// SWMsg interface ready.
#include <string>
#include <string_view>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"

// Message kinds of SWMsg; the templates live in the kinds table. A city kind is its family plus
// the city number 1..33, e.g. SWMsgCity + 5 for a line about city 5.
enum SWMsgKind : int {
  SWMsgPlain = 0,           // the text alone
  SWMsgHere = 1,            // "name ここにあり!!"
  SWMsgChallenge = 2,       // "この name が相手する!!"
  SWMsgNamed = 3,           // "[name]" and the text
  SWMsgOath = 11,           // an heir's oath of service
  SWMsgCentralArmy = 12,    // a person of a warlord's central army introduced
  SWMsgUnaffiliated = 13,   // a person of no warlord introduced
  SWMsgTeaching = 14,       // a request for a sage's teaching
  SWMsgPraise = 15,         // "おお、さすがは [name]!!"
  SWMsgMyName = 16,         // "我が名は[name]!!"
  SWMsgDismay = 17,         // "うわっ!! [name]...."
  SWMsgSecretary = 18,      // the Director of the Secretariat named
  SWMsgOh = 19,             // "おお、[name]"
  SWMsgTourney = 21,        // the winner of the martial tourney
  SWMsgPoetry = 22,         // the winner of the poetry feast
  SWMsgCampMember = 30,     // "[warlord]陣営の[name]"
  SWMsgFrontGeneral = 91,   // " 前将軍、[name]": the titles the court bestows
  SWMsgRearGeneral = 92,    // 後将軍
  SWMsgLeftGeneral = 93,    // 左将軍
  SWMsgRightGeneral = 94,   // 右将軍
  SWMsgChancellor = 95,     // 丞相
  SWMsgStrategist = 96,     // 軍師
  SWMsgCity = 1000,         // city name and the text
  SWMsgCityPerson = 1100,   // region, city, then [name]
  SWMsgStarWatch = 1200,    // a sign in the stars over a city
  SWMsgCityRegion = 1300,   // region, city name and the text
  SWMsgPersonIsCity = 1400, // "[name]は city"
  SWMsgPersonToCity = 1500, // "[name]が city"
  SWMsgArmyAtCity = 1600,   // a warlord's person at a city
  SWMsgGuardian = 1700,     // the person who guards a city
  SWMsgRonin = 1800,        // a wandering talent hiding in a city
  SWMsgAcquaintance = 1900, // an acquaintance from a city
};

// Button layouts of SWMsg. Any other value leaves the buttons as the previous call set them.
enum SWMsgButtons : int {
  SWBtnAll = 0,      // 閉じる, 決, 否
  SWBtnOk = 1,       // 閉じる alone
  SWBtnYesNo = 2,    // 決, 否
  SWBtnAllWide = 3,  // 閉じる moved right, 決, 否
  SWBtnOkNo = 4,     // 閉じる, 否; 決 disabled and captioned "－"
};

// The answers: the person window's modal result after SWMsg.
inline constexpr int SWAnswerOk = 1;
inline constexpr int SWAnswerYes = 6;
inline constexpr int SWAnswerNo = 7;

// Where the person window shows on the screen, and its client size.
inline constexpr platform::Rect kPersonWindowBounds = platform::RectAt(335, 344, 248, 132);

class TForm2 : public platform::Form {
 public:
  TForm2();

  // Shows one spoken line modally and returns when a button is pressed; the answer is
  // ModalResult() afterwards (1, 6 or 7). speaker 0 (or a dead or unknown person) speaks as the
  // placeholder official 137; other is the person the kind's template names (0 none).
  void SWMsg(int kind, int speaker, int other, int buttons, std::string_view text);

  // The modal person box, city box and version box, each with the OK button alone.
  void ShowSyouInfo(int person);
  void ShowTosiInfo(int city);
  void ShowVerInfo();
  // " 中止しました。" on the user panel, then the player's command prompt.
  void ShowCancel();

  // The canvas set-up of the window's creation.
  void FormCreate();

  platform::Image imgSKaoW{this, "imgSKaoW"};  // the drawing surface of the window
  platform::Label lblSKaoW{this, "lblSKaoW"};  // the speech, 19 columns and 8 lines
  platform::Button btnSKOk{this, "btnSKOk"};
  platform::Button btnSKYes{this, "btnSKYes"};
  platform::Button btnSKNo{this, "btnSKNo"};

 private:
  void SetButtons(int buttons);
  // Records the text shown in the transcript, shows the window modally, records the answer and
  // processes the pending window messages.
  void ShowAndRecord(std::string kind, int speaker, std::string text);
  // The portrait of `person` in its frame at (6, 5), over a silver picture.
  void PaintPortrait(int person);
  // The etched frame of the boxes: grey (left, top)-(right, bottom), white one pixel lower right.
  void PaintEtchedFrame(int left, int top, int right, int bottom);
};

// The person window; created at start-up after the main window.
extern TForm2* Form2;

// Creates Form2 once (later calls keep the one there is) and returns it.
TForm2& CreateForm2();
