#pragma once
// How a portrait looks: the face, the eyes and brows, the hair and beard, the headgear and the
// dress, each chosen from a small set of drawn styles, with their colours. A person's portrait is
// one such description; the painter turns it into a 100 x 120 picture.
#include <cstdint>

#include "platform/color.h"
#include "resources/art_layout.h"

namespace artgen {

using resources::kKaoHeight;
using resources::kKaoWidth;

enum class Face : std::uint8_t { Oval, Moon, Square, Tall, Broad, Gaunt };
enum class Eyes : std::uint8_t { Wide, Narrow, Fierce, Gentle, Sly, Glaring };
enum class Brows : std::uint8_t { Straight, Arched, Angry, Shaggy, Thin, Worried };
enum class Mouth : std::uint8_t { Neutral, Smile, Stern, Shout, Smirk };
enum class Beard : std::uint8_t { None, Stubble, Moustache, Goatee, Full, Long, Bushy, Whiskers, Forked };
enum class Age : std::uint8_t { Youth, Prime, Elder, Ancient };

enum class Hat : std::uint8_t {
  Topknot,        // bare head, the hair tied in a knot
  Helmet,         // warrior's helmet with neck guards and a tassel
  CrestHelmet,    // a helmet with a tall crest plate in front
  WingHelmet,     // a helmet with wings at the sides
  LionHelmet,     // a silver helmet with a lion's mask
  PheasantCrown,  // a golden crown with two long pheasant plumes
  Headband,       // a cloth band round the forehead
  Kerchief,       // a soft cloth cap tied at the back
  ScholarCap,     // the black cap of a scholar with its sloping board
  TallCap,        // a tall stiff silk cap, a strategist's
  OfficialCap,    // the black court cap with a hairpin
  Crown,          // a lord's golden crown
  Mianguan,       // the emperor's flat-topped crown with its strings of beads
  TaoistCap,      // a small crown on the knot of a Taoist
  Hood,           // a cloth hood over head and shoulders
  YellowTurban,   // the rebels' yellow cloth
  FurHat,         // a fur hat of the northern peoples
  FeatherCrown,   // a band of tall feathers of the southern peoples
  Bald,           // a shaven head
};

enum class Dress : std::uint8_t { Armour, Robe, CourtRobe, Rough, Fur, Hermit };

// Things some persons are known by.
enum Mark : std::uint16_t {
  kNoMark = 0,
  kEyePatch = 1,     // a patch over the left eye
  kScar = 2,         // scars across the face
  kBigEars = 4,      // ears that reach the shoulders
  kFeatherFan = 8,   // a white feather fan held before the chest
  kWhiteBrows = 16,  // white eyebrows on a young face
  kGreenEyes = 64,   // green eyes
  kCrowd = 128,      // more of his band behind him
  kBells = 256,      // little bells on the headband
  kPaint = 512,      // war paint on the cheeks
};

struct Look {
  Face face = Face::Oval;
  platform::Color skin = 0;
  Eyes eyes = Eyes::Wide;
  Brows brows = Brows::Straight;
  Mouth mouth = Mouth::Neutral;
  Beard beard = Beard::None;
  platform::Color hair = 0;
  Age age = Age::Prime;
  Hat hat = Hat::Topknot;
  platform::Color hat_colour = 0;
  platform::Color hat_trim = 0;
  Dress dress = Dress::Robe;
  platform::Color robe = 0;
  platform::Color robe_trim = 0;
  platform::Color backdrop = 0;
  std::uint16_t marks = kNoMark;

  friend bool operator==(const Look&, const Look&) = default;
};

}  // namespace artgen
