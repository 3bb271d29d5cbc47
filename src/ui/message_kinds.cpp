/*
 * Builds a message from a template row and paints its names over the gaps left for them.
 * BuildMessage fills the slots and remembers which blank run belongs to the person and which to
 * the city; Place turns those runs into pixel positions for a given label width, and PaintNames
 * draws there. Logged puts the names into the text instead, for a plain record.
 */
#include "ui/message_kinds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "state/tables.h"
#include "ui/draw_names.h"

// The first row whose range holds the kind wins, so order matters if ranges overlap. The result
// refers to the caller's rows or error row, which must outlive it.
const MsgKindRow& FindKindRow(std::span<const MsgKindRow> rows, int kind, const MsgKindRow& error) {
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [kind](const MsgKindRow& r) { return r.first <= kind && kind <= r.last; });
  return row == rows.end() ? error : *row;
}

namespace {

int KindCity(int kind) {
  // Kinds up to and including 1000 name no city. Above that the last two digits count: 1305 gives
  // city 5, and a number outside the table gives 0.
  if (kind <= 1000) return 0;
  const int city = kind % 100;
  return Tosi.Contains(city) && city >= TosiFirst ? city : 0;
}

// Names of a person or a city; a number outside its table has none.
std::string_view PersonName(int p) { return Syou.Contains(p) ? Syou[p].Name.View() : std::string_view{}; }
std::string_view CityName(int c) { return Tosi.Contains(c) ? Tosi[c].Name.View() : std::string_view{}; }

std::string_view WarlordName(int p) {
  if (!Syou.Contains(p)) return {};
  const int w = Syou[p].SyouGun;
  return Gun.Contains(w) ? Gun[w].Name.View() : std::string_view{};
}

std::string_view RegionOf(int c) {
  if (!Tosi.Contains(c)) return {};
  const int region = Tosi[c].Region;
  return RegionName.Contains(region) ? RegionName[region].View() : std::string_view{};
}

// The text one "%s" or "%d" slot takes.
std::string SlotText(MsgArg arg, const MsgContext& context, int city) {
  switch (arg) {
    case MsgArg::Nl: return "\r\n";
    case MsgArg::Text: return std::string(context.text);
    case MsgArg::PersonWarlord: return std::string(WarlordName(context.person));
    case MsgArg::CityRegion: return std::string(RegionOf(city));
    case MsgArg::PlayerCall: return PlayerCallName.Str();
    case MsgArg::Number: return std::to_string(context.number);
    case MsgArg::KindDigits: return std::to_string(context.kind % 100);
    // BuildMessage handles the two blanks itself, and End means the row has run out of arguments,
    // so such a slot adds nothing.
    case MsgArg::End:
    case MsgArg::PersonBlank:
    case MsgArg::CityBlank: break;
  }
  return {};
}

}  // namespace

BuiltMessage BuildMessage(const MsgKindRow& row, const MsgContext& context) {
  BuiltMessage built;
  const int city = KindCity(context.kind);
  // Both come from the context, not the template, so PaintNames draws a name even where the
  // pattern leaves no blank for it.
  built.person = context.person;
  built.city = city;
  std::size_t next_arg = 0;
  auto take = [&]() {
    return next_arg < row.args.size() ? row.args[next_arg++] : MsgArg::End;
  };
  const std::string_view pattern = row.pattern;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t slot = pattern.find('%', pos);
    // Without a further slot the length is huge and substr cuts it at the pattern's end, so the
    // tail is added before the loop stops.
    built.text.Append(pattern.substr(pos, slot - pos));
    if (slot == std::string_view::npos) break;
    // The blank slot is three characters long, the others two. For "%*s%s" pos goes from 0 to 3 to
    // 5. The argument, not the letter after the percent sign, decides what is inserted.
    const bool blank = pattern.compare(slot, 3, "%*s") == 0;
    pos = slot + (blank ? 3 : 2);
    const MsgArg arg = take();
    if (arg == MsgArg::PersonBlank) {
      built.person_blank = built.text.AppendBlank(PersonName(context.person).size());
    } else if (arg == MsgArg::CityBlank) {
      built.city_blank = built.text.AppendBlank(CityName(city).size());
    } else {
      built.text.Append(SlotText(arg, context, city));
    }
  }
  return built;
}

NamePlaces BuiltMessage::Place(int columns) {
  const std::vector<platform::Point> places = text.Place(columns);
  auto place_of = [&places](int blank) {
    // A run number of -1 must not reach the index, where the cast would make it enormous.
    return blank >= 0 ? places[static_cast<std::size_t>(blank)] : platform::Point{0, 0};
  };
  return {place_of(person_blank), place_of(city_blank)};
}

std::string BuiltMessage::Logged() const {
  std::vector<std::string_view> names(static_cast<std::size_t>(text.BlankCount()));
  // Only the names painted are written in: a template's blanks for nobody stay blank.
  if (person_blank >= 0 && person > 0) names[static_cast<std::size_t>(person_blank)] = PersonName(person);
  if (city_blank >= 0) names[static_cast<std::size_t>(city_blank)] = CityName(city);
  return text.WithNames(names);
}

void PaintNames(platform::Canvas& canvas, platform::Point origin, const BuiltMessage& built,
                const NamePlaces& places) {
  // With the origin at x 3 and a blank at x 40, a person's name starts at 43 and a city's at 45.
  constexpr int kCityShift = 2;
  if (built.person > 0) DrawSyouName(canvas, origin.x + places.person.x, built.person, origin.y + places.person.y);
  if (built.city > 0) {
    DrawTosiName(canvas, origin.x + kCityShift + places.city.x, built.city, origin.y + places.city.y);
  }
}
