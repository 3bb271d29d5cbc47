#pragma once
// The warlord, city, person and yearly-history records, fields in their stored order.
#include <cstdint>

#include "state/code_sets.h"
#include "state/fixed_string.h"
#include "state/ranged_array.h"

// Warlord (faction) record.
struct TGun {
  FixedString<7> Name;                       // short camp name, shown as "[%s]陣営"
  std::int32_t Troops = 0;                   // field army soldiers 0..999999
  std::int32_t Food = 0;                     // field army provisions 0..999999
  RangedArray<std::uint8_t, 0, 7> Seat;      // headquarters seats: a person, 0 empty, 137 closed
  std::uint8_t Ruler = 0;                    // 君主
  std::uint8_t Chancellor = 0;               // 宰相, leads the field army
  std::uint8_t Aide = 0;                     // seat 1's person or 137; not saved
  std::int16_t Fame = 0;                     // 名声 0..999; the court's authority for warlord 7
  std::int16_t FameBonus = 0;                // legitimacy bonus; Fame + FameBonus <= 999
  std::int16_t TosiCount = 0;                // cities owned 0..33
  std::int16_t SyouCount = 0;                // vassals in play; 0 = destroyed
  std::int32_t Income = 0;                   // 国力; not saved
  std::int8_t CampTosi = 0;                  // camp city 1..33, 0 none; warlord 7: the emperor's city
  std::int8_t FarmRate = 0;                  // 屯田率 0..100 %
  std::int8_t Admin = 0;                     // administrative surplus 0..49
  std::uint8_t Policy = 0;                   // basic policy 0..8
  std::int16_t Treaty = 0;                   // remaining seasons x 100 + partner; negative while pending
  std::int16_t PalaceSyou = 0;               // person in charge of the palace project
  std::int8_t Rank = 0;                      // GunRank -2..5
  std::int8_t WaitTicks = 0;                 // draws since the warlord last acted; not saved
  std::int8_t TurnInterval = 0;              // draws needed per turn
  std::int16_t ArmyPower = 0;                // field-army strength estimate; not saved
  std::int8_t PrevCamp = 0;                  // previous camp city
  std::int8_t PalaceLevel = 0;               // palaces built 0..3
};

// City record.
struct TTosi {
  FixedString<6> Name;
  std::uint8_t Region = 0;                   // 1..6, index of RegionName
  std::int16_t NameImg = 0;                  // cell of the city-name strip, -1 draws the text
  std::int8_t Support = 0;                   // 民心 0..100
  std::int32_t Garrison = 0;                 // 0..999999
  std::int32_t TosiFood = 0;                 // 0..999999
  std::uint8_t Officer0 = 0;                 // garrison slot 0, the commander
  std::uint8_t Officer1 = 0;                 // garrison slot 1
  std::int16_t Develop = 0;                  // 繁栄 0..699
  std::uint8_t Owner = 0;                    // warlord 1..7, 8 independent
  std::int8_t CampGun = 0;                   // warlord whose field army camps here, 0 none
  std::uint8_t LocalPower = 0;               // fixed commander 111..121, 0 none
  std::uint8_t Tribe = 0;                    // people that can rise here 111..119; 0 or 1 none
  std::int8_t Imperial = 0;                  // 1 while the emperor resides here
  std::int8_t StarSyou = 0;                  // hidden talent lying here, 0 none
  std::int8_t StarImg = 0;                   // talent-star image 1..6 showing it, 0 not shown
  std::int8_t EventStar = 0;                 // event star kind 0..6
  std::int8_t EventState = 0;                // event star state 0..2
  std::uint8_t TradeDir = 0;                 // 1 北方, 2 東方, 3 西方, 4 南方, 0 none
  std::int32_t MapX = 0;                     // main-map position of the city picture's corner
  std::int32_t MapY = 0;
  RangedArray<std::uint8_t, 1, LinkCount> Link;       // neighbour cities; 0 ends the list
  RangedArray<std::uint8_t, 1, LinkCount> RouteKind;  // kind of the link to each neighbour
  std::int16_t Scratch = 0;                  // per-turn scratch; not saved, not reset

  // The two garrison slots as the two-element array that TSyou.Slot addresses (slot 0 or 1).
  static constexpr bool IsGarrisonSlot(int slot) { return slot == 0 || slot == 1; }
  std::uint8_t& Officer(int slot) {
    if (!IsGarrisonSlot(slot)) ReportIndexFault(slot, 0, 1);
    return slot == 0 ? Officer0 : Officer1;
  }
};

// Person record.
struct TSyou {
  FixedString<9> Name;
  std::int16_t NameImg = 0;                  // cell of the person-name strip, -1 draws the text
  std::int8_t Bu = 0;                        // 武 0..6
  std::int8_t Chi = 0;                       // 智 0..6
  std::int8_t Sei = 0;                       // 政 0..6
  std::int8_t Grade = 0;                     // the main ability of the person's type
  std::uint8_t SyouType = 0;                 // 0..23
  std::uint8_t FavPolicy = 0;                // favourite policy 1..8, 0 none; not saved
  std::int8_t Fidelity = 0;                  // 忠義 -1..6
  std::int8_t Life = 0;                      // remaining lifespan 0..9
  std::uint8_t SyouClass = 0;                // 0 not set, 1 武官, 2 文官
  std::uint8_t Affinity = 0;                 // decimal digits: affinity to warlords 1, 2, 3
  std::uint8_t SyouGun = 0;                  // warlord served 1..7, 8 independent, 0 none
  std::int8_t Place = 0;                     // 0 HQ, 1..33 a garrison, -1 hidden, -2 off the board
  std::int8_t Slot = 0;                      // seat 0..7 or garrison slot 0..1
  std::int8_t Status = 0;                    // 0 normal, 3 sick, -1 not in play, -4 dead
  std::int8_t Loyalty = 0;                   // 忠誠 0..6; -1 leader, -2 unaffiliated, -3 sentinel
  std::int8_t Weapon = 0;                    // favourite weapon (treasure kind 0..7), -1 none
  std::int16_t Merit = 0;                    // 実績 0..9999; -1 none yet
  std::int8_t Health = 0;                    // 体力
  std::int8_t HealthMax = 0;
  std::int8_t Kyouda = 0;                    // 強打 0..69
  std::int8_t Kensei = 0;                    // 牽制
  std::int8_t Kyuujutu = 0;                  // 弓術
  std::int8_t Heihou = 0;                    // 兵法
  std::int8_t Naisei = 0;                    // 内政
  std::int8_t Gaikou = 0;                    // 外交
  RangedArray<std::int8_t, 0, SkillCount - 1> KnownSkill;  // as the player knows them; < 0 unknown
  std::int16_t TaskCode = 0;                 // computer personnel task; not saved

  // The six skills as an array in their stored order (0 強打 .. 5 外交).
  std::int8_t& Skill(int k) {
    switch (k) {
      case 0: return Kyouda;
      case 1: return Kensei;
      case 2: return Kyuujutu;
      case 3: return Heihou;
      case 4: return Naisei;
      case 5: return Gaikou;
      default: ReportIndexFault(k, 0, SkillCount - 1);
    }
  }
  std::int8_t Skill(int k) const { return const_cast<TSyou*>(this)->Skill(k); }
};

// Yearly territory snapshot.
struct TRekiZu {
  RangedArray<std::uint8_t, TosiFirst, TosiLast> TosiOwner;     // 0 in city 1 marks an empty record
  RangedArray<std::uint8_t, GunFirst, GunActorLast> GunTosi;    // city counts, 255 out of play
};
