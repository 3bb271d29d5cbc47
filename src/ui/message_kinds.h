#pragma once
// The message kinds of the person window and of the message box: per kind a template whose slots
// ("%s" a text, "%*s" the blanks of a name, "%d" a number) take the listed arguments in order.
// A city kind is a family of 33: its last two digits name the city.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "ui/name_overlay.h"

enum class MsgArg : unsigned char {
  End,            // no further argument
  Nl,             // the line break "\r\n"
  Text,           // the caller's text
  PersonBlank,    // blanks as long as the named person's name
  CityBlank,      // blanks as long as the city's name
  PersonWarlord,  // the name of the warlord the named person serves
  CityRegion,     // the name of the city's region
  PlayerCall,     // how the advisors address the player
  Number,         // the caller's number: the speaker, or the person named
  KindDigits,     // the kind's last two digits
};

struct MsgKindRow {
  int first;  // the kinds the row serves: first..last
  int last;
  std::string_view pattern;
  std::array<MsgArg, 7> args;
};

// The rows of the person window's kinds and of the message box's; an unknown kind gets the error row.
const MsgKindRow& SWMsgKindRow(int kind);
const MsgKindRow& UWMsgKindRow(int kind);
// The row of `rows` that serves `kind`, else `error`.
const MsgKindRow& FindKindRow(std::span<const MsgKindRow> rows, int kind, const MsgKindRow& error);

struct MsgContext {
  int kind = 0;
  int person = 0;  // the person whose name the template holds (0 none); painted when above 0
  int number = 0;  // what an error line shows first
  std::string_view text;
};

// Where the names go, in pixels from the label's top-left corner.
struct NamePlaces {
  platform::Point person;
  platform::Point city;
};

struct BuiltMessage {
  NamedText text;
  int person = 0;  // the person named, 0 none
  int city = 0;    // the city a kind above 1000 names by its last two digits, 0 none
  int person_blank = -1;  // the run of the person's name, -1 when the template leaves none
  int city_blank = -1;

  // Lays the text out for a label of `columns` columns (see NamedText::Place): each name over its
  // blanks, or at the start of the text when the template leaves none for it.
  NamePlaces Place(int columns);
  // The text with the names painted written into their blanks, for the log.
  std::string Logged() const;
};

// Formats the row's template with the context's values.
BuiltMessage BuildMessage(const MsgKindRow& row, const MsgContext& context);

// Paints the person's name (when a person is named) and the city's (when the kind names one) at
// their places, for a label whose top-left corner lies at `origin` of the canvas. City names go two
// pixels right of their blanks.
void PaintNames(platform::Canvas& canvas, platform::Point origin, const BuiltMessage& built,
                const NamePlaces& places);
