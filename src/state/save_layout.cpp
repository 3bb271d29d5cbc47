#include "state/save_layout.h"

#include <cstdint>
#include <utility>

#include "platform/cp932.h"
#include "state/roster.h"
#include "state/save_fields.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "state/world_rules.h"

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

// A slot's name as the record's fields are named: L1, W2, B7, C3...
std::string SlotName(Slot s) {
  constexpr char groups[] = {'L', 'W', 'B', 'C'};
  return groups[static_cast<int>(s.group)] + std::to_string(s.number);
}

// Notes the first stored field of a record whose value the game cannot take, as "B9 = 33" (a byte
// field's value as its table field reads it).
struct Checker {
  const TSaveRec& rec;
  std::string& fault;
  template <typename T>
  void operator()(Slot s, T&, const Range& range, Use use) const {
    T value{};
    if (use != Use::Stored || !fault.empty() || Fits(rec, s, range, value)) return;
    const std::int64_t shown = s.group == Group::B ? static_cast<std::int64_t>(value) : Get(rec, s);
    fault = SlotName(s) + " = " + std::to_string(shown);
  }
};

// Takes the stored fields of a record; `rebuilt_too` takes the fields the loader recomputes as well,
// for the checks that compare them with what they count.
struct Reader {
  const TSaveRec& rec;
  bool rebuilt_too = false;
  template <typename T>
  void operator()(Slot s, T& field, const Range& range, Use use) const {
    if (use == Use::Stored || rebuilt_too) Fits(rec, s, range, field);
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

// The tables whose fields records 0..179 hold: the running game's, or those a file is read into.
struct TableRefs {
  RangedArray<TTosi, 0, TosiLast>& tosi;
  RangedArray<TSyou, 0, SyouSentinel>& syou;
  RangedArray<TGun, 0, GunLast>& gun;
};

TableRefs GameTables() { return {Tosi, Syou, Gun}; }

// Visits the fields of city, person or warlord record i of a file, with the table entries they
// belong to.
template <typename Visit>
void VisitTableRec(int i, const TableRefs& t, Visit&& v) {
  if (i < FirstSyouRec) {
    save_fields::VisitTosi(t.tosi[TosiFirst + i], v);
  } else if (i < FirstGunRec) {
    save_fields::VisitSyou(t.syou[SyouFirst + i - FirstSyouRec], v);
  } else {
    const int w = GunFirst + i - FirstGunRec;
    save_fields::VisitGun(w, t.gun[w], v);
  }
}

// Visits the fields of record i of a file, with the running game's entries they belong to.
template <typename Visit>
void VisitRec(int i, Visit&& v) {
  if (i < GlobalRec) {
    VisitTableRec(i, GameTables(), v);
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

// One stored global of the file's global record, named by its address.
std::int64_t SavedGlobal(const TSaveRec& global, const void* which) {
  std::int64_t value = 0;
  save_fields::VisitGlobals(GlobalReader{global, which, value});
  return value;
}

// The file's cities, persons and warlords, and the globals that count their entries.
WorldTables ReadWorldTables(const std::vector<TSaveRec>& recs) {
  WorldTables t;
  const TableRefs refs{t.tosi, t.syou, t.gun};
  for (int i = 0; i < GlobalRec; ++i) VisitTableRec(i, refs, Reader{recs[static_cast<std::size_t>(i)], true});
  const TSaveRec& global = recs[GlobalRec];
  t.playerGun = static_cast<int>(SavedGlobal(global, &PlayerGun));
  t.syouStarCount = static_cast<int>(SavedGlobal(global, &SyouStarCount));
  t.treasureCount = static_cast<int>(SavedGlobal(global, &TreasureCount));
  for (int i = 1; i <= TreasureStoreSize; ++i) {
    t.treasureStore[i] = static_cast<std::uint8_t>(SavedGlobal(global, &TreasureStore[i]));
  }
  return t;
}

// Record i as a diagnostic names it.
std::string RecordName(int i) {
  if (i < FirstSyouRec) return "city " + std::to_string(TosiFirst + i);
  if (i < FirstGunRec) return "person " + std::to_string(SyouFirst + i - FirstSyouRec);
  if (i < GlobalRec) return "warlord " + std::to_string(GunFirst + i - FirstGunRec);
  if (i == GlobalRec) return "the global record";
  return "history year " + std::to_string(1 + i - FirstHistoryRec);
}

// What in record i the game cannot take, empty when nothing.
std::string RecordFault(int i, const TSaveRec& rec) {
  if (rec.StrLength > SaveRecTextCapacity) return "text length " + std::to_string(rec.StrLength);
  if (i == GlobalRec && !CallNameFits(rec.Str())) return "the call name does not fit its field";
  std::string fault;
  VisitRec(i, Checker{rec, fault});
  return fault;
}

// Keeps the reason of a refusal for the caller that asked for it; the refused image is nothing.
std::optional<SaveImage> Refuse(std::string* refusal, std::string reason) {
  if (refusal != nullptr) *refusal = std::move(reason);
  return std::nullopt;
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
  SyouDirty = 1;
  GunDirty = 1;
  RebuildDerivedData();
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

std::string SaveSizeFault(std::uintmax_t size) {
  return std::to_string(size) + " bytes, where a save has " + std::to_string(SaveRecsFull * SaveRecSize) + " (" +
         std::to_string(SaveRecsWithoutHistory * SaveRecSize) + " without its history)";
}

std::optional<SaveImage> DecodeSaveFile(std::string_view bytes, std::string* refusal) {
  if (bytes.size() != SaveRecsFull * SaveRecSize && bytes.size() != SaveRecsWithoutHistory * SaveRecSize) {
    return Refuse(refusal, SaveSizeFault(bytes.size()));
  }
  SaveImage image;
  const int count = static_cast<int>(bytes.size() / SaveRecSize);
  image.Recs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(i) * SaveRecSize;
    image.Recs.push_back(DecodeSaveRec(at));
    std::string fault = RecordFault(i, image.Recs.back());
    if (!fault.empty()) return Refuse(refusal, RecordName(i) + ": " + fault);
  }
  std::string disagreement = BrokenWorldRule(ReadWorldTables(image.Recs));
  if (!disagreement.empty()) return Refuse(refusal, std::move(disagreement));
  if (refusal != nullptr) refusal->clear();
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
  UiMode = 0;  // whatever mode the file holds, the game it saved waited for nothing
  RebuildDerivedState();
}
