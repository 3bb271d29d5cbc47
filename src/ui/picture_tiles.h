#pragma once
// The tiles of the battle picture sheet (imgBattleImg): the scene pictures of a shown battle
// (ShowBtlImg) and the event pictures over the main map (ShowEventImg). Tile 0 is the display cell.

inline constexpr int TileRallyingCommander = 1;  // a commander on horseback before his cheering army
inline constexpr int TileDuelCharge = 2;         // 一騎打ち受け
inline constexpr int TileVanguardRideOut = 3;    // 先鋒の文武
inline constexpr int TileMightyBlow = 4;         // 強打
inline constexpr int TileFeint = 5;              // 牽制
inline constexpr int TileArchery = 6;            // 弓術
inline constexpr int TilePlankRoad = 7;          // 桟道
inline constexpr int TileAdvance = 8;            // 進撃, the opening picture of every shown battle
inline constexpr int TilePeaks = 9;
inline constexpr int TileBeneathWall = 10;
inline constexpr int TileRiverBattle = 11;       // 水上戦
inline constexpr int TileBackdrop = 12;          // rolling hills, the picture the scenes return to
inline constexpr int TileValley = 13;            // 谷間
inline constexpr int TileHillCountry = 14;       // 丘陵
inline constexpr int TilePlain = 15;             // 平原
inline constexpr int TileFlankAttack = 16;       // 側面攻撃
inline constexpr int TileBreakthrough = 17;      // 中央突破
inline constexpr int TileWindingRoad = 18;
inline constexpr int TileCastleWall = 19;
inline constexpr int TileNightAttack = 20;
inline constexpr int TileChase = 21;             // a rider flees, another gives chase
inline constexpr int TileAmbush = 22;            // an army on a hill, gongs sounding
inline constexpr int TileFire = 23;
inline constexpr int TileDisorder = 24;          // two armies, one falling into disorder
inline constexpr int TileRocks = 25;
inline constexpr int TileMountainBands = 26;
inline constexpr int TileStartled = 27;          // startled soldiers
inline constexpr int TileEnvoy = 28;             // 交渉
inline constexpr int TileCouncil = 29;           // 会議
inline constexpr int TileCourt = 30;             // 帝都宮中
inline constexpr int TileAfterBattle = 31;       // 戦後処理
inline constexpr int TileAudience = 32;          // a man bowing before a ruler
inline constexpr int TileNightSky = 33;          // a lone figure under a streaked night sky
inline constexpr int TileRain = 34;
inline constexpr int TileCeremony = 35;          // a palace with troops drawn up in its courtyard
inline constexpr int TileOldMap = 36;
inline constexpr int TileTreasures = 37;
inline constexpr int TileDestruction = 38;       // 滅亡
