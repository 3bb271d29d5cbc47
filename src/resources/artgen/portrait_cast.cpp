// The looks of the cast, one row a person: face, skin, eyes, brows, mouth, beard, hair, age,
// headgear with its colour and trim, dress with its colour and trim, backdrop and marks. The
// backdrop follows the house a person is best known with: blue for Cao, red for Sun, green for Liu,
// purple for Lü, gold for Yuan Shao, amber for Yuan Shu, grey, teal and brown for the others.
#include "resources/artgen/portrait_cast.h"

namespace artgen {

namespace {

using platform::Rgb;
using enum Face;
using enum Eyes;
using enum Brows;
using enum Mouth;
using enum Beard;
using enum Age;
using enum Hat;
using enum Dress;

// Skins.
constexpr platform::Color sPale = Rgb(246, 214, 188), sFair = Rgb(242, 202, 168), sLight = Rgb(234, 190, 152);
// The six plain skins run from sPale to sDark, and red, green and blue each fall at every step:
// red goes 246, 242, 234, 224, 204, 172. Red stays above green and green above blue throughout,
// which keeps them one family. A skin put between two of these has to keep that order of the
// channels, or it will stand out as a tint like the three below.
constexpr platform::Color sWarm = Rgb(224, 172, 128), sTan = Rgb(204, 148, 104), sDark = Rgb(172, 118, 80);
// These are tints beside the scale from pale to dark. sSallow keeps the green of sLight, 190,
// while red and blue are both 12 lower, which turns the skin yellowish. sRuddy lies near sTan,
// with red 10 higher and green 12 lower. sJujube has about the red of sDark, 176 against 172, but
// its green is 68 and not 118; 関羽 alone has it, and 関平 gets the milder sRuddy.
constexpr platform::Color sRuddy = Rgb(214, 136, 100), sSallow = Rgb(222, 190, 140), sJujube = Rgb(176, 68, 48);
// Hair.
constexpr platform::Color hBlack = Rgb(36, 30, 28), hDark = Rgb(66, 46, 34), hBrown = Rgb(108, 72, 44);
// Hair colour and age are separate columns, and the rows keep them in step by hand: hWhite comes
// with Ancient, hGrey and hSilver with Elder. The reverse does not hold, as 張済 is an Elder with
// hDark. Whoever changes one of the two columns should look at the other. All three greys are
// slightly warm, with red 8 or 10 above blue, as 144 against 134 in hGrey.
constexpr platform::Color hGrey = Rgb(144, 140, 134), hSilver = Rgb(198, 196, 190), hWhite = Rgb(240, 238, 232);
// Used for 孫権 alone, whose row also carries kGreenEyes. Red and blue are nearly level, 104 and
// 100, with green at half of that, so the colour reads as purple and not as a lighter hDark. The
// row has no column for the colour of a beard, so his Full beard cannot be given another one
// there.
constexpr platform::Color hPurple = Rgb(104, 52, 100);
// Metals, lacquers and headgear cloth.
constexpr platform::Color mSteel = Rgb(168, 176, 192), mDarkSteel = Rgb(96, 104, 122), mBronze = Rgb(186, 134, 66);
// mBlack is lighter than hBlack by 16, 18 and 26 in red, green and blue, so a black crown over
// black hair, as in the row of 曹操, is not the very same colour. mGold is brighter than rGold by
// 22, 20 and 10. The Crown rows take mGold for the trim of the crown and rGold for the trim of the
// robe, except where the robe itself is rGold, as with 袁紹, and its trim is rMaroon.
constexpr platform::Color mGold = Rgb(226, 180, 62), mBlack = Rgb(52, 48, 54), mSilver = Rgb(218, 222, 230);
// mRed and mYellow are close to rRed and rYellow but not equal, (176, 40, 32) against (180, 38,
// 32) for the reds, so a change to the robe colour does not carry over to the headgear. mIvory is
// the trim of every OfficialCap, which is mBlack in each of those rows. It is yellower than
// rWhite: its red is 36 above its blue, against 16 there.
constexpr platform::Color mRed = Rgb(176, 40, 32), mIvory = Rgb(240, 232, 204), mYellow = Rgb(232, 196, 40);
// Robes.
constexpr platform::Color rBlue = Rgb(48, 72, 156), rNavy = Rgb(32, 40, 96), rIndigo = Rgb(64, 60, 128);
// The reds darken from rRed to rMaroon, with red at 180, 140 and 112. rCrimson is the one with
// more blue than green, 44 against 24, which makes it the coolest of them. Together they tell
// apart people who share the backdrop bRed: 孫策 wears rRed, 太史慈 rCrimson and 黄蓋 rMaroon.
constexpr platform::Color rRed = Rgb(180, 38, 32), rCrimson = Rgb(140, 24, 44), rMaroon = Rgb(112, 34, 30);
// rDeepGreen is the kerchief of 関羽, 関平 and 徐庶, and 関羽 wears it as his robe as well, so changing it
// alters three portraits. rOlive has equal red and green, 112 each, over a blue of 50, which gives
// a drab yellowish green. It is no house colour: it is found on bGreen with 簡雍, on bTeal with 韓遂
// and on bBrown with 許貢.
constexpr platform::Color rGreen = Rgb(48, 122, 66), rDeepGreen = Rgb(26, 84, 50), rOlive = Rgb(112, 112, 50);
// rYellow is worn by 献帝 alone; giving it to somebody else would take away part of what sets the
// emperor apart. rGold is the nearest to it, 24 lower in red and 28 lower in green, and is mostly
// a trim. As the main colour of the dress it belongs to 袁紹, 袁譚, 袁尚 and 張魯.
constexpr platform::Color rPurple = Rgb(106, 50, 130), rGold = Rgb(204, 160, 52), rYellow = Rgb(228, 188, 44);
// Robe colours serve for soft headgear too. In the rows with a Kerchief, Headband, Topknot or
// Hood, the hat and its trim name the same robe colour, as rBrown twice for 韓遂, so nothing there
// is picked out in a second colour. rWhite is close to mSilver, the trim beside it on 趙雲 and 馬超:
// green is 222 in both, and they differ by 8 in red and 20 in blue.
constexpr platform::Color rBrown = Rgb(128, 84, 48), rGrey = Rgb(118, 120, 130), rWhite = Rgb(226, 222, 210);
// These colours go across the houses: rOrange is worn by 文醜 on bGold, by 紀霊 on bAmber and by 朱治 on
// bRed. rSky needs care on blue, since it differs from bBlue by only 16 in red, 6 in green and 16
// in blue. 王朗, 李典 and 劉曄 have that pair, so a small shift of either colour towards the other would
// blur their outlines.
constexpr platform::Color rTeal = Rgb(30, 110, 112), rOrange = Rgb(200, 108, 40), rSky = Rgb(96, 140, 192);
// Backdrops.
constexpr platform::Color bBlue = Rgb(112, 134, 176), bRed = Rgb(178, 116, 100), bGreen = Rgb(114, 152, 108);
// Backdrops are duller than the robes of the same hue, so that a person in the house colour still
// stands out: bPurple is 38, 68 and 30 above rPurple. Gold is the tight case, as bGold and rGold
// differ by 18 in red, 2 in green and 48 in blue, and 袁紹 wears the one before the other. bAmber
// has about the red of bGold but 26 less green, which keeps the two Yuan houses apart.
constexpr platform::Color bPurple = Rgb(144, 118, 160), bGold = Rgb(186, 162, 100), bAmber = Rgb(188, 136, 84);
// These three are shared by people of different houses, so two rows with the same one need not
// belong together: 劉表, 劉璋 and 馬騰 all have bTeal, 孔融 and 張繍 bGrey, 張魯 and 厳白虎 bBrown. A grey robe
// on grey is a near match, as 文官 shows: rGrey is darker than bGrey by only 22, 20 and 20.
constexpr platform::Color bGrey = Rgb(140, 140, 150), bTeal = Rgb(100, 150, 150), bBrown = Rgb(158, 126, 96);
// The backdrop of 献帝 alone. It is bGold with 20 more red, 16 more green and 8 less blue, bright
// enough that the emperor does not pass for one of Yuan Shao's people. His robe, rYellow, is set
// off from it mainly by blue, 44 against 92, while red and green lie within 22 and 10.
constexpr platform::Color bImperial = Rgb(206, 178, 92);

// Values go by position, and seven in each row are plain colours, so swapping the hat trim and the
// robe still compiles and shows only in the picture. The marks may be left out; the member then
// takes its default. Rows ascend by person, but 78, 84, 85 and 110 to 123 have none, so a row's
// index is not the person less one: 79 stands at index 77 and 137 at index 119. A row has to be
// found by its person number. The sign 〓 in a name keeps the place of a character CP932 lacks.
const CastRow kCast[] = {
    // person, name, {face, skin, eyes, brows, mouth, beard, hair, age,
    //                hat, hat colour, hat trim, dress, robe, robe trim, backdrop, marks}
    {1, "曹操", {Oval, sLight, Sly, Angry, Smirk, Goatee, hBlack, Prime, Crown, mBlack, mGold, CourtRobe, rNavy, rGold, bBlue}},
    {2, "夏侯惇", {Square, sWarm, Fierce, Angry, Stern, Full, hBlack, Prime, Helmet, mSteel, mBronze, Armour, rBlue, mDarkSteel, bBlue, kEyePatch}},
    {3, "夏侯淵", {Tall, sWarm, Fierce, Straight, Stern, Goatee, hDark, Prime, CrestHelmet, mBronze, mGold, Armour, rBlue, mSteel, bBlue}},
    {4, "荀彧", {Oval, sFair, Gentle, Arched, Neutral, Whiskers, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rIndigo, rWhite, bBlue}},
    {5, "孫策", {Oval, sWarm, Wide, Angry, Smile, None, hBlack, Youth, CrestHelmet, mGold, mRed, Armour, rRed, mGold, bRed}},
    {6, "程普", {Broad, sTan, Narrow, Straight, Stern, Full, hGrey, Elder, Helmet, mDarkSteel, mBronze, Armour, rRed, mDarkSteel, bRed}},
    {7, "黄蓋", {Square, sRuddy, Glaring, Shaggy, Stern, Bushy, hSilver, Elder, Helmet, mBronze, mRed, Armour, rMaroon, mBronze, bRed}},
    {8, "韓当", {Square, sTan, Fierce, Straight, Neutral, Moustache, hBlack, Prime, WingHelmet, mSteel, mBronze, Armour, rRed, mSteel, bRed}},
    {9, "劉備", {Oval, sFair, Gentle, Arched, Smile, Goatee, hBlack, Prime, Crown, mBlack, mGold, CourtRobe, rGreen, rGold, bGreen, kBigEars}},
    {10, "関羽", {Tall, sJujube, Narrow, Shaggy, Stern, Long, hBlack, Prime, Kerchief, rDeepGreen, rDeepGreen, Armour, rDeepGreen, mGold, bGreen}},
    {11, "張飛", {Broad, sDark, Glaring, Shaggy, Shout, Bushy, hBlack, Prime, Helmet, mBlack, mBronze, Armour, rNavy, mDarkSteel, bGreen}},
    {12, "呂布", {Oval, sLight, Fierce, Angry, Smirk, None, hBlack, Prime, PheasantCrown, mBlack, mGold, Armour, rPurple, mGold, bPurple}},
    {13, "陳宮", {Gaunt, sSallow, Narrow, Worried, Stern, Goatee, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rGrey, rNavy, bPurple}},
    {14, "張遼", {Square, sWarm, Fierce, Angry, Stern, Goatee, hDark, Prime, WingHelmet, mDarkSteel, mSilver, Armour, rPurple, mSteel, bPurple}},
    {15, "袁紹", {Oval, sFair, Narrow, Arched, Neutral, Forked, hBlack, Prime, Crown, mBlack, mGold, CourtRobe, rGold, rMaroon, bGold}},
    {16, "顔良", {Broad, sTan, Glaring, Angry, Stern, Full, hBlack, Prime, CrestHelmet, mBronze, mRed, Armour, rBrown, mBronze, bGold}},
    {17, "文醜", {Square, sDark, Fierce, Shaggy, Shout, Moustache, hBlack, Prime, Helmet, mDarkSteel, mRed, Armour, rOrange, mDarkSteel, bGold}},
    {18, "田豊", {Gaunt, sSallow, Narrow, Worried, Stern, Long, hSilver, Elder, OfficialCap, mBlack, mIvory, Robe, rBrown, rGold, bGold}},
    {19, "沮授", {Tall, sLight, Gentle, Straight, Neutral, Long, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rTeal, rWhite, bGold}},
    {20, "審配", {Square, sWarm, Fierce, Angry, Stern, Full, hDark, Prime, OfficialCap, mBlack, mIvory, Robe, rMaroon, rGold, bGold}},
    {21, "袁術", {Moon, sPale, Sly, Arched, Smirk, Moustache, hDark, Prime, Crown, mRed, mGold, CourtRobe, rPurple, rGold, bAmber}},
    {22, "紀霊", {Broad, sTan, Wide, Shaggy, Stern, Full, hBlack, Prime, Helmet, mSteel, mBronze, Armour, rOrange, mDarkSteel, bAmber}},
    {23, "張勲", {Square, sWarm, Narrow, Straight, Neutral, Moustache, hDark, Prime, CrestHelmet, mDarkSteel, mSteel, Armour, rBrown, mSteel, bAmber}},
    {24, "公孫〓", {Oval, sFair, Fierce, Straight, Stern, Goatee, hBlack, Prime, Helmet, mSilver, mSilver, Armour, rWhite, mSilver, bGrey}},
    {25, "太史慈", {Tall, sWarm, Wide, Angry, Neutral, Moustache, hBlack, Prime, CrestHelmet, mSteel, mRed, Armour, rCrimson, mSteel, bRed}},
    {26, "許貢", {Moon, sLight, Narrow, Thin, Smirk, Moustache, hDark, Prime, OfficialCap, mBlack, mIvory, Robe, rOlive, rBrown, bBrown}},
    {27, "黄祖", {Broad, sTan, Sly, Shaggy, Stern, Bushy, hGrey, Elder, Helmet, mBronze, mDarkSteel, Armour, rBrown, mBronze, bTeal}},
    {28, "黄忠", {Tall, sWarm, Fierce, Shaggy, Stern, Long, hWhite, Ancient, Helmet, mGold, mRed, Armour, rGreen, mGold, bGreen}},
    {29, "甘寧", {Square, sTan, Glaring, Angry, Smirk, Stubble, hBlack, Prime, FeatherCrown, mRed, mGold, Armour, rRed, mBronze, bRed, kBells}},
    {30, "厳白虎", {Broad, sDark, Fierce, Shaggy, Shout, Bushy, hDark, Prime, FurHat, rOrange, mYellow, Fur, rBrown, rOrange, bBrown}},
    {31, "徐晃", {Square, sWarm, Fierce, Straight, Stern, Full, hDark, Prime, WingHelmet, mDarkSteel, mGold, Armour, rBlue, mDarkSteel, bBlue}},
    {32, "王朗", {Tall, sPale, Gentle, Worried, Neutral, Long, hWhite, Ancient, OfficialCap, mBlack, mIvory, CourtRobe, rSky, rNavy, bBlue}},
    {33, "樊稠", {Square, sTan, Fierce, Angry, Stern, Moustache, hBlack, Prime, Helmet, mDarkSteel, mDarkSteel, Armour, rMaroon, mDarkSteel, bGrey}},
    {34, "郭汜", {Tall, sSallow, Sly, Angry, Smirk, Goatee, hBlack, Prime, CrestHelmet, mBlack, mBronze, Armour, rOlive, mDarkSteel, bGrey}},
    {35, "趙雲", {Oval, sFair, Wide, Straight, Neutral, None, hBlack, Youth, Helmet, mSilver, mSteel, Armour, rWhite, mSilver, bGreen}},
    {36, "馬騰", {Broad, sTan, Wide, Straight, Neutral, Full, hBrown, Prime, FurHat, rBrown, mIvory, Fur, rTeal, mIvory, bTeal}},
    {37, "韓遂", {Gaunt, sTan, Sly, Worried, Smirk, Whiskers, hGrey, Elder, Kerchief, rBrown, rBrown, Robe, rOlive, rBrown, bTeal}},
    {38, "張済", {Square, sWarm, Narrow, Straight, Stern, Full, hDark, Elder, Helmet, mBronze, mBronze, Armour, rOlive, mBronze, bGrey}},
    {39, "張繍", {Oval, sWarm, Fierce, Angry, Neutral, Moustache, hBlack, Prime, CrestHelmet, mSteel, mGold, Armour, rTeal, mSteel, bGrey}},
    {40, "蔡瑁", {Tall, sLight, Sly, Thin, Smirk, Moustache, hBlack, Prime, Headband, rNavy, rNavy, Armour, rNavy, mSteel, bTeal}},
    {41, "劉表", {Tall, sFair, Gentle, Arched, Neutral, Long, hGrey, Elder, Crown, mBlack, mGold, CourtRobe, rTeal, rGold, bTeal}},
    {42, "韓玄", {Moon, sWarm, Narrow, Worried, Stern, Moustache, hBlack, Prime, OfficialCap, mBlack, mIvory, Robe, rOrange, rBrown, bBrown}},
    {43, "張衛", {Square, sSallow, Fierce, Straight, Stern, Goatee, hBlack, Prime, Headband, rGrey, rGrey, Armour, rBrown, mBronze, bBrown}},
    {44, "張魯", {Tall, sLight, Gentle, Thin, Smile, Long, hBlack, Prime, TaoistCap, mBlack, mGold, Hermit, rGold, rBrown, bBrown}},
    {45, "厳顔", {Broad, sRuddy, Glaring, Shaggy, Stern, Full, hWhite, Ancient, Helmet, mBronze, mRed, Armour, rOrange, mBronze, bGreen}},
    {46, "張任", {Oval, sWarm, Fierce, Angry, Stern, Goatee, hBlack, Prime, WingHelmet, mSteel, mSilver, Armour, rTeal, mSteel, bTeal}},
    {47, "劉璋", {Moon, sPale, Gentle, Worried, Neutral, Moustache, hBlack, Prime, Crown, mBlack, mGold, CourtRobe, rSky, rGold, bTeal}},
    {48, "郭嘉", {Oval, sPale, Sly, Thin, Smirk, None, hBlack, Youth, Topknot, rBlue, rBlue, Robe, rBlue, rWhite, bBlue}},
    {49, "曹仁", {Broad, sWarm, Fierce, Shaggy, Stern, Full, hBlack, Prime, CrestHelmet, mDarkSteel, mGold, Armour, rBlue, mDarkSteel, bBlue}},
    {50, "曹洪", {Square, sTan, Wide, Angry, Smile, Moustache, hBlack, Prime, Helmet, mBronze, mBronze, Armour, rNavy, mBronze, bBlue}},
    {51, "程昱", {Tall, sSallow, Sly, Thin, Stern, Long, hGrey, Elder, ScholarCap, mBlack, mIvory, Robe, rNavy, rGold, bBlue}},
    {52, "孫乾", {Oval, sLight, Gentle, Arched, Smile, Goatee, hDark, Prime, OfficialCap, mBlack, mIvory, Robe, rGreen, rWhite, bGreen}},
    {53, "張〓", {Tall, sFair, Fierce, Arched, Neutral, Moustache, hBlack, Prime, WingHelmet, mBlack, mGold, Armour, rBlue, mDarkSteel, bBlue}},
    {54, "簡雍", {Moon, sWarm, Narrow, Arched, Smile, Stubble, hBlack, Prime, Kerchief, rBrown, rBrown, Robe, rOlive, rWhite, bGreen}},
    {55, "典韋", {Broad, sDark, Glaring, Shaggy, Shout, Bushy, hBlack, Prime, Headband, rRed, rRed, Armour, rMaroon, mDarkSteel, bBlue}},
    {56, "于禁", {Square, sWarm, Narrow, Straight, Stern, Full, hDark, Prime, Helmet, mSteel, mBronze, Armour, rIndigo, mSteel, bBlue}},
    {57, "楽進", {Oval, sTan, Fierce, Angry, Stern, Moustache, hBlack, Prime, CrestHelmet, mBronze, mRed, Armour, rBlue, mBronze, bBlue}},
    {58, "李典", {Oval, sLight, Gentle, Straight, Neutral, Goatee, hBlack, Prime, Helmet, mSteel, mSteel, Armour, rSky, mSteel, bBlue}},
    {59, "許〓", {Moon, sTan, Wide, Shaggy, Smile, Stubble, hBlack, Prime, Bald, mBlack, mBlack, Armour, rBrown, mBronze, bBlue}},
    {60, "高順", {Tall, sWarm, Narrow, Angry, Stern, None, hBlack, Prime, Helmet, mBlack, mDarkSteel, Armour, rPurple, mBlack, bPurple}},
    {61, "周瑜", {Oval, sFair, Wide, Arched, Smile, None, hBlack, Youth, ScholarCap, mBlack, mGold, CourtRobe, rRed, rGold, bRed}},
    {62, "張昭", {Square, sLight, Narrow, Angry, Stern, Long, hWhite, Ancient, OfficialCap, mBlack, mIvory, CourtRobe, rMaroon, rGold, bRed}},
    {63, "周泰", {Square, sTan, Fierce, Angry, Stern, Moustache, hBlack, Prime, Helmet, mDarkSteel, mRed, Armour, rRed, mDarkSteel, bRed, kScar}},
    {64, "張紘", {Tall, sLight, Gentle, Thin, Neutral, Full, hGrey, Elder, Kerchief, rBrown, rBrown, Robe, rOrange, rBrown, bRed}},
    {65, "袁譚", {Oval, sWarm, Fierce, Angry, Stern, Moustache, hBlack, Prime, CrestHelmet, mGold, mRed, Armour, rGold, mGold, bGold}},
    {66, "孔融", {Tall, sPale, Gentle, Arched, Smile, Long, hGrey, Elder, OfficialCap, mBlack, mIvory, CourtRobe, rIndigo, rGold, bGrey}},
    {67, "糜竺", {Moon, sFair, Gentle, Arched, Smile, Moustache, hDark, Prime, Kerchief, rGold, rGold, CourtRobe, rOrange, rGold, bGreen}},
    {68, "賈〓", {Gaunt, sSallow, Sly, Thin, Smirk, Whiskers, hGrey, Elder, ScholarCap, mBlack, mIvory, Robe, rPurple, rGrey, bGrey}},
    {69, "朱治", {Square, sWarm, Narrow, Straight, Neutral, Full, hBlack, Prime, Helmet, mBronze, mGold, Armour, rOrange, mBronze, bRed}},
    {70, "荀攸", {Oval, sLight, Narrow, Straight, Neutral, Full, hBlack, Prime, Kerchief, rNavy, rNavy, Robe, rTeal, rWhite, bBlue}},
    {71, "臧覇", {Broad, sDark, Fierce, Shaggy, Stern, Bushy, hBlack, Prime, Headband, rBrown, rBrown, Armour, rBrown, mBronze, bGrey}},
    {72, "満寵", {Tall, sWarm, Fierce, Straight, Stern, Moustache, hBlack, Prime, Kerchief, rNavy, rNavy, Armour, rIndigo, mSteel, bBlue}},
    {73, "魯粛", {Moon, sLight, Gentle, Arched, Smile, Full, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rCrimson, rWhite, bRed}},
    {74, "劉曄", {Oval, sPale, Sly, Thin, Neutral, Moustache, hBlack, Prime, TaoistCap, mGold, mIvory, Robe, rSky, rNavy, bBlue}},
    {75, "王粲", {Oval, sPale, Wide, Thin, Neutral, None, hBlack, Youth, Topknot, rSky, rSky, Robe, rOlive, rWhite, bGrey}},
    {76, "杜畿", {Square, sWarm, Narrow, Straight, Stern, Full, hDark, Prime, OfficialCap, mBlack, mIvory, Robe, rBrown, rGold, bBlue}},
    {77, "陳琳", {Tall, sLight, Sly, Arched, Smirk, Goatee, hBlack, Prime, Topknot, rRed, rRed, Robe, rGrey, rWhite, bGold}},
    {79, "文聘", {Square, sTan, Wide, Straight, Stern, Full, hBlack, Prime, Helmet, mSteel, mSteel, Armour, rTeal, mSteel, bTeal}},
    {80, "呂蒙", {Oval, sWarm, Fierce, Straight, Neutral, Moustache, hBlack, Prime, CrestHelmet, mRed, mGold, Armour, rRed, mBronze, bRed}},
    {81, "馬超", {Oval, sFair, Fierce, Arched, Stern, None, hBrown, Youth, LionHelmet, mSilver, mSilver, Armour, rWhite, mSilver, bGreen}},
    {82, "黄権", {Tall, sLight, Gentle, Straight, Neutral, Full, hBlack, Prime, Kerchief, rTeal, rTeal, Robe, rGreen, rWhite, bGreen}},
    {83, "凌統", {Oval, sWarm, Wide, Angry, Neutral, None, hBlack, Youth, Helmet, mSteel, mRed, Armour, rRed, mSteel, bRed}},
    {86, "陸遜", {Oval, sFair, Gentle, Straight, Neutral, None, hBlack, Youth, ScholarCap, mBlack, mIvory, Robe, rWhite, rRed, bRed}},
    {87, "諸葛瑾", {Tall, sLight, Gentle, Worried, Neutral, Full, hBlack, Prime, OfficialCap, mBlack, mIvory, Robe, rCrimson, rWhite, bRed}},
    {88, "虞翻", {Gaunt, sSallow, Fierce, Angry, Stern, Goatee, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rMaroon, rWhite, bRed}},
    {89, "徐庶", {Oval, sWarm, Wide, Straight, Neutral, Stubble, hBlack, Prime, Kerchief, rDeepGreen, rDeepGreen, Robe, rOlive, rWhite, bGreen}},
    {90, "諸葛亮", {Tall, sFair, Gentle, Arched, Smile, Goatee, hBlack, Prime, TallCap, rNavy, rSky, Robe, rWhite, rNavy, bGreen, kFeatherFan}},
    {91, "司馬懿", {Gaunt, sSallow, Sly, Angry, Smirk, Whiskers, hBlack, Prime, OfficialCap, mBlack, mIvory, CourtRobe, rNavy, rGold, bBlue}},
    {92, "陳群", {Square, sLight, Narrow, Straight, Neutral, Full, hBlack, Prime, OfficialCap, mBlack, mIvory, Robe, rIndigo, rWhite, bBlue}},
    {93, "曹純", {Oval, sWarm, Fierce, Straight, Stern, Moustache, hBlack, Prime, CrestHelmet, mBlack, rOrange, Armour, rBlue, mBlack, bBlue}},
    {94, "〓統", {Broad, sDark, Narrow, Shaggy, Smirk, Full, hBlack, Prime, Topknot, rBrown, rBrown, Robe, rBrown, rOlive, bGreen}},
    {95, "法正", {Gaunt, sLight, Sly, Angry, Smirk, Moustache, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rGreen, rGold, bGreen}},
    {96, "魏延", {Broad, sRuddy, Glaring, Angry, Stern, Full, hBlack, Prime, WingHelmet, mBlack, mRed, Armour, rGreen, mDarkSteel, bGreen}},
    {97, "馬岱", {Square, sTan, Wide, Straight, Neutral, Moustache, hBrown, Prime, FurHat, rBrown, mIvory, Armour, rGreen, mSteel, bGreen}},
    {98, "〓徳", {Square, sTan, Fierce, Angry, Stern, Full, hBlack, Prime, Helmet, mDarkSteel, mGold, Armour, rWhite, mDarkSteel, bTeal}},
    {99, "孟達", {Oval, sLight, Sly, Arched, Smirk, Goatee, hBlack, Prime, CrestHelmet, mSteel, mBronze, Armour, rOlive, mSteel, bGrey}},
    {100, "馬良", {Oval, sFair, Gentle, Arched, Smile, Moustache, hBlack, Prime, ScholarCap, mBlack, mIvory, Robe, rGreen, rWhite, bGreen, kWhiteBrows}},
    {101, "徐盛", {Square, sWarm, Fierce, Angry, Stern, Full, hBlack, Prime, CrestHelmet, mDarkSteel, mRed, Armour, rRed, mDarkSteel, bRed}},
    {102, "丁奉", {Oval, sTan, Wide, Straight, Smile, None, hBlack, Youth, Headband, rRed, rRed, Armour, rOrange, mBronze, bRed}},
    {103, "関平", {Oval, sRuddy, Narrow, Shaggy, Neutral, None, hBlack, Youth, Kerchief, rDeepGreen, rDeepGreen, Armour, rGreen, mGold, bGreen}},
    {104, "王平", {Square, sTan, Narrow, Straight, Neutral, Moustache, hBlack, Prime, Helmet, mDarkSteel, mBronze, Armour, rGreen, mBronze, bGreen}},
    {105, "馬謖", {Oval, sFair, Sly, Arched, Smirk, Moustache, hBlack, Youth, Topknot, rTeal, rTeal, Robe, rTeal, rWhite, bGreen}},
    {106, "李厳", {Square, sLight, Narrow, Angry, Stern, Full, hBlack, Prime, OfficialCap, mBlack, mIvory, Robe, rBrown, rWhite, bGreen}},
    {107, "董允", {Tall, sLight, Narrow, Straight, Stern, Goatee, hBlack, Prime, OfficialCap, mBlack, mIvory, CourtRobe, rGreen, rGold, bGreen}},
    {108, "鄧艾", {Square, sTan, Fierce, Shaggy, Stern, Moustache, hBlack, Prime, Helmet, mSteel, mRed, Armour, rIndigo, mSteel, bBlue}},
    {109, "姜維", {Oval, sFair, Fierce, Straight, Neutral, Moustache, hBlack, Youth, CrestHelmet, mSilver, mGold, Armour, rGreen, mSilver, bGreen}},
    // The heirs who succeed the six rulers.
    {124, "曹丕", {Tall, sFair, Sly, Thin, Smirk, Moustache, hBlack, Youth, Crown, mBlack, mGold, CourtRobe, rBlue, rGold, bBlue}},
    {125, "孫権", {Moon, sLight, Wide, Straight, Neutral, Full, hPurple, Youth, Crown, mRed, mGold, CourtRobe, rRed, rGold, bRed, kGreenEyes}},
    {126, "劉禅", {Moon, sPale, Gentle, Worried, Smile, None, hBlack, Youth, Crown, mBlack, mGold, CourtRobe, rGreen, rGold, bGreen}},
    {127, "呂氏", {Oval, sFair, Fierce, Arched, Neutral, None, hBlack, Youth, Helmet, mGold, mRed, Armour, rPurple, mGold, bPurple}},
    {128, "袁尚", {Oval, sFair, Wide, Arched, Smile, None, hBlack, Youth, Crown, mBlack, mGold, CourtRobe, rGold, rMaroon, bGold}},
    {129, "袁耀", {Moon, sPale, Narrow, Thin, Neutral, Stubble, hDark, Youth, Crown, rPurple, mGold, CourtRobe, rOrange, rGold, bAmber}},
    // The court and the visitors.
    {130, "献帝", {Oval, sPale, Gentle, Worried, Neutral, Moustache, hBlack, Youth, Mianguan, mBlack, mGold, CourtRobe, rYellow, rRed, bImperial}},
    {131, "朝臣", {Tall, sLight, Narrow, Thin, Stern, Whiskers, hGrey, Elder, OfficialCap, mBlack, mIvory, CourtRobe, rCrimson, rGrey, bGrey}},
    {132, "華佗", {Oval, sWarm, Gentle, Arched, Smile, Long, hSilver, Elder, Hood, rBrown, rBrown, Hermit, rGreen, rBrown, bTeal}},
    {133, "許劭", {Gaunt, sLight, Sly, Arched, Smirk, Goatee, hBlack, Prime, ScholarCap, mBlack, mGold, Robe, rSky, rWhite, bTeal}},
    {134, "司馬徽", {Moon, sWarm, Gentle, Thin, Smile, Long, hWhite, Ancient, Topknot, rWhite, rWhite, Hermit, rWhite, rGrey, bGreen}},
    {135, "于吉", {Gaunt, sSallow, Narrow, Thin, Neutral, Whiskers, hWhite, Ancient, TaoistCap, mYellow, mIvory, Hermit, rWhite, mYellow, bGold}},
    {136, "左慈", {Tall, sLight, Sly, Arched, Smirk, Goatee, hSilver, Elder, TaoistCap, mBlack, mIvory, Hermit, rGrey, rNavy, bPurple}},
    {137, "文官", {Oval, sLight, Narrow, Straight, Neutral, Moustache, hBlack, Prime, OfficialCap, mBlack, mIvory, Robe, rGrey, rNavy, bGrey}},
};

// A yellow-turbaned rebel with two of his band behind him.
constexpr Look kRebelBand = {Square, sTan, Fierce, Angry, Shout, Stubble, hBlack, Prime, YellowTurban, mYellow, mYellow,
                             Rough, rBrown, rOlive, bBrown, kCrowd};
// A chief of a people of the marches in furs, his cheeks painted.
constexpr Look kLocalPower = {Broad, sDark, Glaring, Shaggy, Stern, Full, hBlack, Prime, FurHat, rBrown, mIvory,
                              Fur, rMaroon, mIvory, bTeal, kPaint};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It views kCast
// itself without copying, and as the table has static storage the view stays valid for the whole
// run. The rebel band and the local power are not among the rows, having no person number or name,
// so code that goes through the cast to draw every portrait must ask for those two separately.
std::span<const CastRow> Cast() { return kCast; }
// The reference is to a constant that lasts as long as the program, so a caller may keep it.
// Unlike the table, kRebelBand is constexpr, which binds the type as well: a Look has to remain
// something that can be built in a constant expression, or this definition stops compiling. Its
// turban has mYellow for both the cloth and the trim, in the way of the soft headgear in the
// table.
const Look& RebelBandLook() { return kRebelBand; }
// Refers to a lasting constant in the same way. The look is put together from values the cast uses
// too: face, skin, eyes and brows are those of 張飛, and the hat with its two colours, the kind of
// dress and the backdrop are those of 馬騰. Changing sDark or bTeal for the chief would therefore
// change them as well; to alter him alone, change the entry in kLocalPower and leave the palette
// as it is.
const Look& LocalPowerLook() { return kLocalPower; }

}  // namespace artgen
