#pragma once
// The balloons that the duel, the assault and the storming of a castle have their commanders say,
// by what they say.

// The duel, the flight and chase, the rescue and the duel's result.
inline constexpr int kBlnChallenge = 1;            // %*sここにあり!! いざ、勝負!!
inline constexpr int kBlnAcceptChallenge = 2;      // この%*sが相手してくれる!!
inline constexpr int kBlnUndecided = 3;            // 勝負がつかんとは!!
inline constexpr int kBlnSizingUp = 4;             // 手応えあり!! / やるな...。だが、まだまだ!!
inline constexpr int kBlnToTheRescue = 5;          // がんばれ、%*s!! 助けに参ったぞ!!
inline constexpr int kBlnLeaveItToYou = 6;         // かたじけない!! %*s!! 後は頼むぞ!!
inline constexpr int kBlnNowFaceMe = 7;            // 今度はわしが相手じゃ!!
inline constexpr int kBlnCloseCall = 8;            // ふう....。危ないところであった...。
inline constexpr int kBlnFineTeamwork = 9;         // 見事な連携!!
inline constexpr int kBlnCryOfSurprise = 10;       // わっ!?
inline constexpr int kBlnUndone = 11;              // ...うがっ!! ふ、不覚...。
inline constexpr int kBlnKilledEachOther = 12;     // む、無念...。刺し違えてしまった...。
inline constexpr int kBlnFoeCaptured = 13;         // 敵将%*sを捕らえたぞ!!
inline constexpr int kBlnFoeSlain = 14;            // やったぞ!! 敵将%*s、討ち取ったり～!!
inline constexpr int kBlnThisIsBad = 15;           // な、なんと!? これはいかん...。
inline constexpr int kBlnStopRunning = 16;         // %*s!! 逃げ出すとはそれでも将か!! 待てっ!!
inline constexpr int kBlnTakeThis = 17;            // くらえっ!!
inline constexpr int kBlnGotAway = 18;             // くっ....。逃したか!!
inline constexpr int kBlnDreadedFoe = 19;          // げっ!! %*s～!?

// The assault and the routs.
inline constexpr int kBlnHoldTheCastle = 21;       // 城を守り抜け!! 籠城して堪え忍べ!!
inline constexpr int kBlnFlankTurned = 22;         // よし!! 迂回部隊が敵側面に回り込んだぞ!!
inline constexpr int kBlnChargeThem = 23;          // 蹴散らせ!! 敵は腰抜けぞ!!
inline constexpr int kBlnFormationBroken = 24;     // む!? 陣形が崩される!? 立て直せ!!
inline constexpr int kBlnOverwhelmingCharge = 25;  // な、なんという突撃だ....。これが%*sの力か!!

// The storming of a castle: the three ways of luring its garrison out, and the answers.
inline constexpr int kBlnCowardsBehindWalls = 121;  // 城にこもって出てこぬとは、臆病者め!!
inline constexpr int kBlnDrinkingParty = 122;       // さあ、酒盛りだ、飲め飲め!!
inline constexpr int kBlnFeignWithdrawal = 123;     // わざと退いて、敵を城から誘い出すのだ。
inline constexpr int kBlnJeer = 124;                // やーい、腰抜けども!! 悔しければ来い!!
inline constexpr int kBlnNotProvoked = 125;         // ふん、挑発などには乗らぬわ。
inline constexpr int kBlnEnemyFallsBack = 126;      // おお!? 敵が退いていくぞ!!
inline constexpr int kBlnSallyInRage = 127;         // おのれ、言わせておけば!! 打って出るぞ!!
inline constexpr int kBlnLostPatience = 128;        // もう我慢ならん!! 出陣じゃ!!
inline constexpr int kBlnChaseThemDown = 129;       // 好機だ!! 追い討ちをかけよ!!
inline constexpr int kBlnPloyTooPlain = 130;        // ....ははは。見え透いた手よ。
inline constexpr int kBlnLuredOut = 131;            // かかったな!! 城から出てきおったわ!!
