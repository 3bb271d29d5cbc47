#include "state/save_layout.h"

#include <cstdint>

#include "platform/cp932.h"
#include "state/roster.h"
#include "state/save_fields.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "state/treasure_store.h"

namespace {

using save_fields::Group;
using save_fields::Range;
using save_fields::Slot;
using save_fields::Use;

constexpr int FirstSyouRec = SaveTosiRecs;
constexpr int FirstGunRec = FirstSyouRec + SaveSyouRecs;
constexpr int GlobalRec = FirstGunRec + SaveGunRecs;
constexpr int FirstHistoryRec = GlobalRec + 1;

// The record field a slot names, as the record holds it (a byte field as its unsigned byte).
std::int64_t Get(const TSaveRec& r, Slot s) {
  const auto i = static_cast<std::size_t>(s.number - 1);
  switch (s.group) {
    case Group::L: return r.L[i];
    case Group::W: return r.W[i];
    case Group::B: return r.B[i];
    case Group::C: return r.C[i];
  }
  return 0;
}

// Stores a table value in the field a slot names; byte fields keep the low byte.
void Set(TSaveRec& r, Slot s, std::int64_t value) {
  const auto i = static_cast<std::size_t>(s.number - 1);
  switch (s.group) {
    case Group::L: r.L[i] = static_cast<std::int32_t>(value); break;
    case Group::W: r.W[i] = static_cast<std::int16_t>(value); break;
    case Group::B: r.B[i] = static_cast<std::uint8_t>(value); break;
    case Group::C: r.C[i] = static_cast<std::uint8_t>(value); break;
  }
}

// The value a table field of type T gets from a slot, and whether it is one the game can take: a
// byte field B is the low byte of a signed or unsigned value; any other field must keep its value
// in T; then the value must lie in its range.
template <typename T>
bool Fits(const TSaveRec& r, Slot s, const Range& range, T& out) {
  const std::int64_t raw = Get(r, s);
  out = static_cast<T>(raw);
  if (s.group != Group::B && static_cast<std::int64_t>(out) != raw) return false;
  return range.Accepts(out);
}

struct Writer {
  TSaveRec& rec;
  template <typename T>
  void operator()(Slot s, T& field, const Range&, Use) const { Set(rec, s, field); }
};

struct Checker {
  const TSaveRec& rec;
  bool& ok;
  template <typename T>
  void operator()(Slot s, T&, const Range& range, Use use) const {
    T value{};
    if (use == Use::Stored && !Fits(rec, s, range, value)) ok = false;
  }
};

struct Reader {
  const TSaveRec& rec;
  template <typename T>
  void operator()(Slot s, T& field, const Range& range, Use use) const {
    if (use == Use::Stored) Fits(rec, s, range, field);
  }
};

// Takes the stored value of one global, named by its address, without writing any global.
struct GlobalReader {
  const TSaveRec& rec;
  const void* wanted;
  std::int64_t& out;
  template <typename T>
  void operator()(Slot s, T& field, const Range&, Use) const {
    if (static_cast<const void*>(&field) != wanted) return;
    T value{};
    Fits(rec, s, save_fields::Any, value);
    out = value;
  }
};

// Visits the fields of record i of a file, with the table entries they belong to.
template <typename Visit>
void VisitRec(int i, Visit&& v) {
  if (i < FirstSyouRec) {
    save_fields::VisitTosi(Tosi[TosiFirst + i], v);
  } else if (i < FirstGunRec) {
    save_fields::VisitSyou(Syou[SyouFirst + i - FirstSyouRec], v);
  } else if (i < GlobalRec) {
    save_fields::VisitGun(Gun[GunFirst + i - FirstGunRec], v);
  } else if (i == GlobalRec) {
    save_fields::VisitGlobals(v);
  } else {
    save_fields::VisitRekiZu(RekiZu[1 + i - FirstHistoryRec], v);
  }
}

// Each group of records starts from a cleared buffer.
bool StartsGroup(int i) {
  return i == 0 || i == FirstSyouRec || i == FirstGunRec || i == GlobalRec || i == FirstHistoryRec;
}

// The player's call name fits its field and is made of whole characters: no lead byte stands
// alone, at the end or before a byte that cannot follow it.
bool CallNameFits(std::string_view text) {
  if (text.size() > decltype(PlayerCallName)::Capacity) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = platform::cp932::CharLength(text, i);
    if (n == 1 && platform::cp932::IsLeadByte(static_cast<std::uint8_t>(text[i]))) return false;
    i += n;
  }
  return true;
}

// A file whose game could not go on is no sound save either: the player's warlord must be in play
// (a rank of 0 or more; one out of play never gets a turn, and the clock would run for ever) and
// must have a vassal in play (one without is destroyed at the first stop check).
bool PlayerCanPlayOn(const std::vector<TSaveRec>& recs) {
  std::int64_t player = 0;
  save_fields::VisitGlobals(GlobalReader{recs[GlobalRec], &PlayerGun, player});
  TGun gun;
  save_fields::VisitGun(gun, Reader{recs[static_cast<std::size_t>(FirstGunRec + player - GunFirst)]});
  if (gun.Rank < RankWandering) return false;
  for (int i = FirstSyouRec; i < FirstGunRec; ++i) {
    TSyou person;
    save_fields::VisitSyou(person, Reader{recs[static_cast<std::size_t>(i)]});
    if (person.SyouGun == player && person.Status >= 0) return true;
  }
  return false;
}

bool RecordIsSound(int i, const TSaveRec& rec) {
  if (rec.StrLength > SaveRecTextCapacity) return false;
  if (i == GlobalRec && !CallNameFits(rec.Str())) return false;
  bool ok = true;
  VisitRec(i, Checker{rec, ok});
  return ok;
}

// The base every load starts from: the tables as the first scenario sets them up, before the
// random parts of a new game. The grades are those a new game gives; the file brings its own for
// everybody but the sentinel, which a new game grades too.
void RebuildBaseState() {
  ResetTosi();
  for (int p = 0; p <= SyouSentinel; ++p) ResetSyou(p);
  ResetGun();
  TreasureStore.Fill(TreasureSlotEmpty);
  SetTosiScen1();
  for (int p = SyouFirst; p <= SyouSentinel; ++p) {
    SetSyouScen1(p);
    Syou[p].Grade = static_cast<std::int8_t>(CalcSyouGrade(p));
  }
  SetGunScen1();
}

void RebuildDerivedState() {
  RecountTreasureStore();  // the count follows the slots, whatever the file says
  SyouDirty = 1;
  GunDirty = 1;
  CalcGunIncome();
  RebuildPlacement();
  for (int w = GunFirst; w <= GunKan; ++w) {
    CalcGunAdmin(w);
    SetGunAide(w);
  }
}

}  // namespace

std::string EncodeSaveFile() {
  std::string bytes;
  bytes.reserve(SaveFileMaxBytes);
  TSaveRec rec;
  for (int i = 0; i < SaveRecsFull; ++i) {
    if (StartsGroup(i)) ClearSaveRec(rec);
    if (i == GlobalRec) rec.SetStr(PlayerCallName.View());
    VisitRec(i, Writer{rec});
    const SaveRecBytes out = EncodeSaveRec(rec);
    bytes.append(reinterpret_cast<const char*>(out.data()), out.size());
  }
  return bytes;
}

std::optional<SaveImage> DecodeSaveFile(std::string_view bytes) {
  if (bytes.size() != SaveRecsFull * SaveRecSize && bytes.size() != SaveRecsWithoutHistory * SaveRecSize) {
    return std::nullopt;
  }
  SaveImage image;
  const int count = static_cast<int>(bytes.size() / SaveRecSize);
  image.Recs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(i) * SaveRecSize;
    image.Recs.push_back(DecodeSaveRec(at));
    if (!RecordIsSound(i, image.Recs.back())) return std::nullopt;
  }
  if (!PlayerCanPlayOn(image.Recs)) return std::nullopt;
  return image;
}

void LoadSaveImage(const SaveImage& image) {
  RebuildBaseState();
  RekiZu.Fill(TRekiZu{});  // a file without the history leaves it empty
  for (int i = 0; i < static_cast<int>(image.Recs.size()); ++i) {
    const TSaveRec& rec = image.Recs[static_cast<std::size_t>(i)];
    if (i == GlobalRec) PlayerCallName = rec.Str();
    VisitRec(i, Reader{rec});
  }
  RebuildDerivedState();
}
