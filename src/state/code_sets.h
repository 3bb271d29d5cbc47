#pragma once
// Index roles of the warlord, city and person tables, and the codes kept in their fields.
#include <cstdint>

// ---- Warlord table Gun[0..8] ----
inline constexpr int GunFirst = 1;     // warlords (factions) 1..6
inline constexpr int GunActorLast = 6;
inline constexpr int GunKan = 7;       // the Han court
inline constexpr int GunNeutral = 8;   // owner code of independents; sort sentinel of the warlord list
inline constexpr int GunOverTheRiver = 2;  // the warlord whose land lies across the Yangtze
inline constexpr int GunLast = 8;
inline constexpr int SeatCount = 8;    // headquarters seats 0..7: 0 chancellor, 1 aide
inline constexpr int SeatChancellor = 0;
inline constexpr int SeatAide = 1;

// ---- City table Tosi[0..33] ----
inline constexpr int TosiFirst = 1;
inline constexpr int TosiLast = 33;
inline constexpr bool IsCity(int c) { return c >= TosiFirst && c <= TosiLast; }
inline constexpr int LinkCount = 6;    // neighbours 1..6 of a city; 0 ends the list
inline constexpr int RegionCount = 6;

// ---- RouteKind (TTosi.RouteKind): the class of a link in the tens digit, its difficulty in the
// units digit ----
constexpr int RouteClassOf(int kind) { return kind / 10; }
inline constexpr int RouteClassRemote = 2;    // unpaved roads and remote areas
inline constexpr int RouteClassMountain = 3;  // passes and plank roads
inline constexpr int RouteClassRiver = 4;     // river crossings
// The kinds a campaign's advisor warns of.
inline constexpr int RouteLongMarch = 28;      // a long march into a remote area
inline constexpr int RoutePlankRoadHard = 38;  // the harder of the map's plank roads
inline constexpr int RouteYangtze = 44;        // the crossing of the Yangtze, the harder of its rivers

// ---- Person table Syou[0..140] ----
inline constexpr int SyouFirst = 1;
inline constexpr int SyouRegularLast = 110;  // regular persons 1..110
inline constexpr int SyouLocalPower1 = 111;  // local powers and foreign peoples 111..119 (type 21)
inline constexpr int SyouLocalPower9 = 119;
inline constexpr int SyouRebels = 120;        // "黄巾賊"
inline constexpr int SyouBandits = 121;       // "賊"
inline constexpr int SyouCitySoldiers = 122;  // "城兵": commands a garrison without officers
inline constexpr int SyouHeir1 = 124;         // heir placeholders 124..129 of warlords 1..6
inline constexpr int SyouHeir6 = 129;
inline constexpr int SyouTensi = 130;    // the emperor
inline constexpr int SyouCourtier = 131;  // "朝臣"
inline constexpr int SyouDoctor = 132;
inline constexpr int SyouJudgeN = 133;
inline constexpr int SyouJudgeS = 134;
inline constexpr int SyouHermit1 = 135;  // also the portrait of the rebel leader
inline constexpr int SyouHermit2 = 136;
inline constexpr int SyouKanryou = 137;  // "文官": speaker of last resort, value of a closed seat
inline constexpr int SyouLast = 139;     // loops over everybody run 1..139
inline constexpr int SyouSentinel = 140;
inline constexpr int SkillCount = 6;  // 強打, 牽制, 弓術, 兵法, 内政, 外交
inline constexpr int SkillMax = 69;

// The heir placeholder of warlord w (1..6).
constexpr int SyouHeirOf(int w) { return SyouHeir1 - 1 + w; }

// ---- History table RekiZu[0..51], indexed by Year ----
inline constexpr int RekiZuLast = 51;

// ---- Treasure store ----
inline constexpr int TreasureStoreSize = 4;
inline constexpr std::uint8_t TreasureSlotEmpty = 255;

// ---- Treasure kinds (TSyou.Weapon, the store's slots) 0..12 ----
inline constexpr int TreasureLastWeapon = 7;  // 0..7 weapons, one of them a person's favourite
inline constexpr int TreasureFirstBook = 8;   // 8..10 books
inline constexpr int TreasureLastBook = 10;
inline constexpr int TreasureImmortalArts = 11;
inline constexpr int TreasureHorse = 12;
inline constexpr int TreasureKindCount = 13;

// ---- EventStar (TTosi.EventStar): the kind of star on a city, also the index of its image ----
enum EventStarKind : int {
  StarNone = 0,
  StarLuck = 1,         // 幸運星, any city
  StarMisfortune = 2,   // 不幸星, cities 1..10 and 18..24
  StarPlague = 3,       // 疫病星, cities 11..17 and 25..33
  StarFamine = 4,       // 飢饉星, any city, removed by a relief
  StarFlood = 5,        // 破水星, any city
  StarTreasure = 6,     // 宝星, planted by a treasure map, never roams
};
inline constexpr int StarRoamingLast = StarFlood;
inline constexpr int StarKindLast = StarTreasure;

// ---- EventState (TTosi.EventState): what the star did this season, whether the player sees it ----
enum EventStateCode : int {
  EvDormant = 0,  // did not strike
  EvStruck = 1,   // struck, the player does not know
  EvShown = 2,    // struck (or a treasure star is present) and shown on the map
};
// Whether the star on a city with this state struck this season, seen by the player or not.
inline constexpr bool EventStarStruck(int state) { return state == EvStruck || state == EvShown; }

// ---- GunRank (TGun.Rank) ----
inline constexpr std::int8_t RankNeutral = -2;     // record 8 only
inline constexpr std::int8_t RankDestroyed = -1;   // destroyed or not in play: never drawn
inline constexpr std::int8_t RankWandering = 0;    // 流軍, no city
inline constexpr std::int8_t RankRebel = 1;        // 賊軍
inline constexpr std::int8_t RankOfficial = 2;     // 官軍
inline constexpr std::int8_t RankKing = 3;         // 王軍
inline constexpr std::int8_t RankAbdicating = 4;   // a king while the abdication is under way
inline constexpr std::int8_t RankEmperor = 5;      // 皇軍, the court

// ---- SyouStatus (TSyou.Status); negative = unavailable ----
inline constexpr std::int8_t StNormal = 0;
inline constexpr std::int8_t StSick = 3;
inline constexpr std::int8_t StNotInPlay = -1;
inline constexpr std::int8_t StDead = -4;

// ---- SyouPlace (TSyou.Place); 1..33 a city garrison ----
inline constexpr std::int8_t PlaceHQ = 0;
inline constexpr std::int8_t PlaceHidden = -1;
inline constexpr std::int8_t PlaceNone = -2;

// ---- Loyalty values that are not a loyalty (TSyou.Loyalty) ----
inline constexpr std::int8_t LoyaltyMax = 6;
inline constexpr std::int8_t LoyaltyLeader = -1;      // ruler or chancellor
inline constexpr std::int8_t LoyaltyUnaffiliated = -2;
inline constexpr std::int8_t LoyaltySentinel = -3;

// ---- SyouClass (TSyou.SyouClass) ----
inline constexpr std::uint8_t ClassNone = 0;
inline constexpr std::uint8_t ClassBukan = 1;   // may command a garrison and lead in battle
inline constexpr std::uint8_t ClassBunkan = 2;  // never garrison slot 0, never vanguard

// ---- SyouType (TSyou.SyouType) 0..23 ----
// 0..4 豪傑, 5..8 武将, 9 智将, 10 other officers, 11..14 謀士, 15..17 政治家, 18 内政官, 19 外交官,
// 20 and 22 bandit bands, 21 異民族, 23 none.
inline constexpr std::uint8_t SyouTypeNone = 23;

// ---- Policy (TGun.Policy, TSyou.FavPolicy) ----
inline constexpr std::uint8_t PolNone = 0;         // なし
inline constexpr std::uint8_t PolRest = 1;         // 待機
inline constexpr std::uint8_t PolLevy = 2;         // 募兵
inline constexpr std::uint8_t PolCollect = 3;      // 徴収
inline constexpr std::uint8_t PolBenevolence = 4;  // 仁政
inline constexpr std::uint8_t PolDiplomacy = 5;    // 外交
inline constexpr std::uint8_t PolTalent = 6;       // 人材
inline constexpr std::uint8_t PolFarming = 7;      // 農政
inline constexpr std::uint8_t PolPalace = 8;       // 造営
inline constexpr int PolicyLast = 8;

// ---- TurnStep: the resumable step of the acting warlord's turn ----
inline constexpr std::int8_t TurnBegin = 0;
inline constexpr std::int8_t TurnPolicyDone = 1;
inline constexpr std::int8_t TurnCouncilDone = 2;
inline constexpr std::int8_t TurnWarDone = 3;
inline constexpr std::int8_t TurnSuspended = 9;

// ---- GamePhase: phase of the program and of the court's storyline ----
inline constexpr std::int8_t PhaseBoot = 0;
inline constexpr std::int8_t PhaseTitle = 1;
inline constexpr std::int8_t PhasePickGun = 3;
inline constexpr std::int8_t PhaseInit = 4;
inline constexpr std::int8_t PhaseSettings = 7;
inline constexpr std::int8_t PhaseGame = 10;
inline constexpr std::int8_t PhaseDecline1 = 50;
inline constexpr std::int8_t PhaseDecline2 = 60;
inline constexpr std::int8_t PhaseDecline3 = 70;
inline constexpr std::int8_t PhaseZenjouHalt = 89;
inline constexpr std::int8_t PhaseZenjou = 90;
inline constexpr std::int8_t PhaseZenjou1 = 91;
inline constexpr std::int8_t PhaseZenjou2 = 92;
inline constexpr std::int8_t PhaseZenjou3 = 93;

// ---- Calendar ----
inline constexpr int YearBase = 192;        // the shown year is Year + 192
inline constexpr int TicksPerYear = 120;    // three days a tick
inline constexpr int TicksPerSeason = 30;
