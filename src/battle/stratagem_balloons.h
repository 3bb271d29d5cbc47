#pragma once
// The balloons that the stratagem and talks scenes have their commanders say, by what they say.

namespace stratagem {

// The ambush and the night raid.
inline constexpr int kBlnCaughtInPincer = 31;      // な、なに!? 挟撃か!!
inline constexpr int kBlnAmbushSuspected = 32;     // 伏兵があるやも。
inline constexpr int kBlnTrapSprung = 33;          // かかったな!! 退路を断て!!
inline constexpr int kBlnSawThroughIt = 34;        // その手は読めておったわ!!
inline constexpr int kBlnSurroundedByFire = 35;
inline constexpr int kBlnFallingRocks = 36;
inline constexpr int kBlnOrderNightRaid = 41;
inline constexpr int kBlnNightRaidForeseen = 42;   // 夜襲などお見通しよ!!
inline constexpr int kBlnNightRaidAlarm = 43;      // 夜襲だと!?
inline constexpr int kBlnPressTheConfusion = 44;
inline constexpr int kBlnRaidSeenThrough = 45;     // 読まれていたか!!
inline constexpr int kBlnStoresBurning = 46;

// The talks: the demand of surrender, inducing betrayal, the surrender offer, the defection.
inline constexpr int kBlnEnemyWeakened = 61;
inline constexpr int kBlnSendEnvoy = 62;
inline constexpr int kBlnSwayed = 63;              // 殿の言う通りかも....
inline constexpr int kBlnWillNotYield = 64;
inline constexpr int kBlnYields = 65;
inline constexpr int kBlnYouYield = 66;            // そちらこそ我らに降れ!!
inline constexpr int kBlnStubbornWithoutLeaders = 67;
inline constexpr int kBlnTalksSucceeded = 68;
inline constexpr int kBlnTalksFailed = 69;
inline constexpr int kBlnTryBetrayal = 71;
inline constexpr int kBlnTurnOnComrade = 72;       // これまでだ!! 覚悟!!
inline constexpr int kBlnBetrayed = 73;
inline constexpr int kBlnLoyalComrade = 74;
inline constexpr int kBlnInFighting = 75;          // 敵が同士討ちを始めたぞ!!
inline constexpr int kBlnNoHopeLeft = 81;
inline constexpr int kBlnSurrenderEnvoy = 82;
inline constexpr int kBlnFalseSurrender = 83;      // 偽りの降伏であろう。追い返せ!!
inline constexpr int kBlnWelcomeSurrender = 84;
inline constexpr int kBlnSurrenderDenied = 85;
inline constexpr int kBlnAcceptSurrender = 86;
inline constexpr int kBlnThinkOfDefecting = 91;
inline constexpr int kBlnDefectionEnvoy = 92;
inline constexpr int kBlnNothingHappens = 93;
inline constexpr int kBlnWasItAPloy = 94;

// The false surrender and the beauty trap (a slain commander's last words and the answer are spoken in
// the duel result they hand over to).
inline constexpr int kBlnFeignSurrender = 101;
inline constexpr int kBlnFeintSeen = 102;
inline constexpr int kBlnProveLoyalty = 103;
inline constexpr int kBlnDeceived = 104;
inline constexpr int kBlnFightToDeath = 105;
inline constexpr int kBlnGallantDeath = 106;       // 天晴れな死に様だ。
inline constexpr int kBlnCunningOverStrength = 107;
inline constexpr int kBlnOutwitted = 108;
inline constexpr int kBlnPloyFailed = 109;
inline constexpr int kBlnCannotWin = 141;
inline constexpr int kBlnGladToAccept = 142;
inline constexpr int kBlnAskForBeauty = 143;
inline constexpr int kBlnOfferBeauty = 144;
inline constexpr int kBlnConsent = 145;
inline constexpr int kBlnTonight = 146;            // 今宵が楽しみじゃ。
inline constexpr int kBlnDoNotMockMe = 147;
inline constexpr int kBlnTakeByForce = 148;
inline constexpr int kBlnWhisperedPlan = 149;
inline constexpr int kBlnPrepareToDie = 150;
inline constexpr int kBlnFleeTheCastle = 151;
inline constexpr int kBlnHoldThemOff = 152;
inline constexpr int kBlnWaitForNight = 153;
inline constexpr int kBlnCaughtOffGuard = 154;     // ぐっ....。ゆ、油断したわ...
inline constexpr int kBlnHeIsSlain = 155;          // %*sを討ち取ったか。

}  // namespace stratagem
