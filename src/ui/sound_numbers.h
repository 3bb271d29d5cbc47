#pragma once
// The twelve sound effects by number: the fields edtSD01..edtSD12 of the sound tab name their
// files, and the battle plays them by these numbers.

inline constexpr int SoundDuel = 1;        // 一騎打ち
inline constexpr int SoundAmbush = 2;      // 伏兵
inline constexpr int SoundLure = 3;        // 誘引
inline constexpr int SoundNightRaid = 4;   // 夜襲
inline constexpr int SoundFire = 5;        // 火計
inline constexpr int SoundTalks = 6;       // 交渉
inline constexpr int SoundDuel2 = 7;       // 一騎打ち2
inline constexpr int SoundCharge = 8;      // 突撃・迂回
inline constexpr int SoundRocks = 9;       // 落石
inline constexpr int SoundSlain = 10;      // 斬死
inline constexpr int SoundVictory = 11;    // 勝利
inline constexpr int SoundDefeat = 12;     // 敗北
inline constexpr int SoundCount = 12;
