#pragma once
// The balloons of the march phase: the march by route kind, the event stars over the battlefield and
// the defender's march stratagems, by what they say.

// The march.
inline constexpr int kBlnTakeTheCastle = 501;        // この城を奪い、拠点にするのだ!!
inline constexpr int kBlnRoadIsClear = 511;          // 街道を通っての進軍に支障はない。急ぐぞ!!
inline constexpr int kBlnPerishedOnMarch = 513;      // な、なんと....。進軍で全滅してしまうとは....。
inline constexpr int kBlnTooFewToHoldGround = 514;   // この兵数では地の利を活かせぬ....。
inline constexpr int kBlnPerishedBeforeBattle = 515;  // 対陣前に全滅とは....。無念だ....。
inline constexpr int kBlnHardGoing = 521;            // 未開路の進軍は骨が折れる....。
inline constexpr int kBlnStragglers = 522;           // 脱落する兵が....。輜重隊もはぐれたか!!
inline constexpr int kBlnFarLand = 524;              // 遠い地だ....。兵が疲れておるな。
inline constexpr int kBlnStillFar = 525;             // 目的の地はまだ先か....。
inline constexpr int kBlnToilBeforeBattle = 526;     // 戦う前からこの苦労とは....。
inline constexpr int kBlnBreakThePass = 531;         // 関にこもる敵兵を打ち破れ!!
inline constexpr int kBlnLossesUnavoidable = 532;    // 多少の犠牲はやむをえん!!
inline constexpr int kBlnLoathPlankRoad = 534;       // 桟道か....。ここで戦うのは気が進まぬ。
inline constexpr int kBlnCrossAndLand = 541;         // 水軍戦だ!! 素早く渡って上陸せよ!!
inline constexpr int kBlnUnusedToShips = 542;        // 慣れぬ船上では士気が落ちかねん....。
inline constexpr int kBlnRiverRivalNavy = 543;       // 孫軍相手の水上戦は我らに不利だ....。

// The event stars.
inline constexpr int kBlnLuckyStar = 611;            // おお!! 吉兆の星だ!! 兵糧が増えたぞ。
inline constexpr int kBlnHeavenOnOurSide = 612;      // 天は我らに味方しておる!!
inline constexpr int kBlnEvilStar = 621;             // む....。凶星が....。士気が落ちるぞ。
inline constexpr int kBlnOminousStar = 622;          // 不吉な星だ....。兵が怯えておる....。
inline constexpr int kBlnEnemyToo = 623;             // 敵方も同じか...。
inline constexpr int kBlnPlagueStar = 631;           // 疫病の星が....。兵が病に倒れていく!!
inline constexpr int kBlnPlagueSpreads = 632;        // これ以上病が広まっては戦えぬ....。
inline constexpr int kBlnFamineStar = 641;           // 飢饉の星だ....。兵糧が減ってしまった!!
inline constexpr int kBlnSaveFood = 642;             // 兵糧を節約するのだ!!
inline constexpr int kBlnDownpour = 651;             // 大雨だ!! これでは進めぬ....。
inline constexpr int kBlnFloodedCamp = 652;          // 洪水で陣も張れぬ!!
inline constexpr int kBlnCampOnHill = 653;           // 雨が弱まった。丘の上に陣を張れ!!
inline constexpr int kBlnEndlessRain = 654;          // 雨が止まぬ....。どうしたものか。
inline constexpr int kBlnSoddenField = 655;          // 士気が落ちておる....。 / 戦場が水浸しだ!!

// The surprise attack and the false rumour of one.
inline constexpr int kBlnOrderSurpriseAttack = 711;  // 敵の不意を突いて奇襲をかける。
inline constexpr int kBlnEnemyFromNowhere = 712;     // な、なに!? どこから敵が現れたのだ!!
inline constexpr int kBlnScoutsWarned = 713;         // ふふ、物見が知らせてくれたわ。
inline constexpr int kBlnRestIsSafe = 714;           // ここで叩けばこの後の戦いも安泰よ!!
inline constexpr int kBlnUnderratedThem = 715;       // く....。敵を甘く見ていたか....。
inline constexpr int kBlnSpreadFalseRumour = 721;    // 敵陣にニセ奇襲情報を流すのだ。
inline constexpr int kBlnBraceForRaid = 722;         // なに、奇襲だと!? 守りを固めよ!!
inline constexpr int kBlnDecoyPloy = 723;            // ふん、これは擬兵の計。惑わされるな!!
inline constexpr int kBlnItWorked = 724;             // フフ....。うまくいったわ。
inline constexpr int kBlnSeenThrough = 725;          // む....。見抜かれたか!!

// The empty castle and the pitfall.
inline constexpr int kBlnNoChanceAsWeAre = 731;      // このままでは勝ち目はない....。
inline constexpr int kBlnNeedAPlan = 732;            // 何か策を講じねば....。
inline constexpr int kBlnOpenTheGates = 733;         // 城門を開け放ち、旗を伏せ、兵を隠すのだ。
inline constexpr int kBlnGatesOpen = 734;            // 城門が開いておる....!? 罠かもしれん。
inline constexpr int kBlnNotFooled = 735;            // ふん、このような手に騙されるものか!!
inline constexpr int kBlnAttackTrapOrNot = 736;      // 罠であろうと構わぬ、攻め込め!!
inline constexpr int kBlnSuspiciousFallBack = 737;   // 怪しい....。ここは退くぞ!!
inline constexpr int kBlnBesiegeSlowly = 738;        // 慌てるな。じっくりと城を囲むのだ。
inline constexpr int kBlnDigPitfalls = 741;          // 敵の進路に落とし穴になる罠を仕掛けよ。
inline constexpr int kBlnStormAtOnce = 742;          // 一気に攻め落とせ!!
inline constexpr int kBlnTheyFellForIt = 743;        // かかったぞ!! 今だ!!
inline constexpr int kBlnTheyDidNotFall = 744;       // む....。かからなかったか。
inline constexpr int kBlnItsATrap = 745;             // しまった、罠だっ!!
inline constexpr int kBlnArchersLoose = 746;         // 弓隊、射かけよ!!
inline constexpr int kBlnBarelySurvived = 747;       // ふう....。危うく死ぬところだった。
inline constexpr int kBlnSlainInPitfall = 748;       // やったぞ!! 落とし穴で%*sを仕留めたぞ!!

// The ill omen and the ambush on the side road.
inline constexpr int kBlnOmen = 751;                 // む!? 軍旗が折れた....。
inline constexpr int kBlnPortent = 753;              // 不吉な....。何かの前触れか。
inline constexpr int kBlnWeighTheOmen = 754;         // ただの偶然であろう.... / 天の戒めかもしれん....
inline constexpr int kBlnPressOn = 755;              // 構わぬ!! このまま進むのだ!!
inline constexpr int kBlnTurnBack = 756;             // ここは引き返すか....。
inline constexpr int kBlnAmbushSideRoad = 757;       // 脇道に兵を伏せ、敵将を狙え。抜かるなよ。
inline constexpr int kBlnShootTheGeneral = 759;      // 今だ!! 敵将を射よ!!
inline constexpr int kBlnCowardlyTrick = 760;        // おのれ!! 卑怯な真似を!!
