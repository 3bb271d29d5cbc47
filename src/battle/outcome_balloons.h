#pragma once
// The balloons of the scenes after the fighting, the outcome's last words and the pursuit, by what
// they say.

// The outcome.
inline constexpr int kBlnMissedRetreat = 901;        // くっ....。退却する機を失ってしまった。
inline constexpr int kBlnRetreatForNow = 902;        // ひとまず退却だ..。
inline constexpr int kBlnCastleTaken = 903;          // よし!! 攻略に成功した。
inline constexpr int kBlnAttackRepelled = 904;       // ふう....。撃退に成功したぞ。
inline constexpr int kBlnCastleAbandoned = 905;      // 敵が城を捨てて逃げ去った。攻略成功だ。
inline constexpr int kBlnEnemyRouted = 906;          // 敵兵が壊走を始めたぞ。追って捕らえよ!!
inline constexpr int kBlnJustGetAway = 907;          // 今は逃げ切ることに専念しよう!!
inline constexpr int kBlnEscapedUs = 908;            // む....。うまく逃げられてしまったか。
inline constexpr int kBlnOutOfTime = 909;            // 時間切れか...。
inline constexpr int kBlnWeSurrender = 910;          // 無念だが....。ここは降って。
inline constexpr int kBlnWonThemOver = 911;          // ははは!! 敵を降し、傘下に収めた。
inline constexpr int kBlnKeptThemOut = 912;          // ふふ、一歩も入れずに追い返したわ。
inline constexpr int kBlnRetreatUnfought = 913;      // ここで退却とは...む、無念だ...
inline constexpr int kBlnFoodRunningOut = 914;       // 我が軍の兵糧が残り少ない..。

// The pursuit.
inline constexpr int kBlnNoNeedToPursue = 931;       // 撃退できればそれで良い。追うには及ばぬ。
inline constexpr int kBlnAllPursue = 932;            // よし!! 全軍追撃!!
inline constexpr int kBlnLetNoneEscape = 933;        // 敵を逃がすな!!
inline constexpr int kBlnTheyPursue = 934;           // な、なに!? 追撃してくるとは...!!
inline constexpr int kBlnRearguardAmbush = 935;      // ふふ、退却時の伏兵は兵法の常道よ!!
inline constexpr int kBlnGreatVictory = 936;         // ははは!! 大戦果じゃ!!
inline constexpr int kBlnPursuitFailed = 937;        // く....。追撃は失敗か....。
