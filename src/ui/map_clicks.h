#pragma once
// Clicks on the main map, the status panel and the army markers: the unit picks that go to the
// personnel commands, the city-area picks of the military commands, the person box and the help
// menu on a right click, and the warlord window with its council on a wandering army.
#include <functional>

#include "platform/control.h"
#include "platform/events.h"

class TForm1;

// Attaches the handlers below to the main map, the status panel, the seven army markers and the
// history picture of the form.
void AttachMapClicks(TForm1& form);

// The handlers; points are in the clicked image's coordinates. Nothing happens while Busy.
void imgMMapMouseDown(platform::MouseButton button, int x, int y);
void imgUGakuMouseDown(platform::MouseButton button, int x, int y);
// A click on marker GunMarker[1..7]; its Tag is the warlord it stands for (7 the emperor's capital).
void imgGunMouseDown(const platform::Control& marker);

// The modes in which a left click on a unit goes to HandleSyouClick.
bool IsUnitPickMode(int mode);
// After a right-click hit test: the person box of the picked unit's person, when there is one and
// the command buttons are not locked.
void ShowPickedSyouInfo();

// A city area picked on the main map in the military commands' pick modes.
void PickRallyTosi(int c);   // the own city to rally the field army in
void PickTargetTosi(int c);  // the city to attack, or for a wandering army to rise in
void PickMoveTosi(int c);    // the neighbouring city the wandering army moves to

// The routines of other parts of the game that the clicks hand their work to. They are the game's
// own unless a test puts others in their place to watch the clicks by themselves.
struct ClickCalls {
  std::function<void()> HandleSyouClick;
  std::function<void()> PromptPlayerAction;
  std::function<bool(int w, int c)> SetGunCamp;
  std::function<bool(int w, int c)> MoveGunCamp;
  std::function<int(int a, int b)> GetTreatySeasons;
  std::function<void(int atkSide, int w, int c)> InitBtl;
  std::function<void()> AdviseBtlRoute;
  std::function<void()> SelectSortieTroops;
  std::function<void(int w)> HoldWanderCouncil;
  std::function<void()> OpenGunyuuWindow;  // the warlord window toggle's click handler
};

ClickCalls GameClickCalls();    // the game's own routines
extern ClickCalls TheClickCalls;  // what the clicks call; GameClickCalls() at start
