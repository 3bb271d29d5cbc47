/*
 * Holds the fixed dialogue of the court events as constant tables in which the order of the rows
 * is the order of speech. A row names its speaker by role, so one script serves whichever persons
 * fill the CourtCast when PlayCourtScene runs it. The tables stay private to this file and are
 * reached through the spans at its end, which copy nothing and take their length from the arrays.
 * Three further lists hold bare texts with no speaker attached, which leaves the choice of line
 * and speaker to the code that uses them.
 */
#include "events/court_lines.h"

#include <array>

namespace {

using R = CourtRole;

// Two "%s" in a row, as in the official's last line, give an empty line between two sentences.
constexpr CourtLine kEmperorFallsLines[] = {
    {R::Official, 0, R::None, "...陛下。%sいかがなされました?%s...........%s陛下!!"},
    {R::Emperor, 0, R::None, "......。%s....長く苦しい人生だった...。"},
    {R::Emperor, 0, R::None, "......。%s....だが、混乱の闇の中にあってこそ、人はその輝きを増すのかもしれぬ....。"},
    {R::Official, 0, R::None, "...へ、陛下!!%sご典医、陛下のご容体が....!!%s%s陛下､お気を確かに!!"},
};

constexpr CourtLine kAfterTheEmperorLines[] = {
    {R::Aide, 0, R::None, "このぶんでは、この乱世.....、%s長く続くかもしれませんぞ.....。"},
    {R::Figure, 0, R::None, "クッ....。%s事を成すのは天命なれど、我が非力が悔やまれる...!!"},
};

// The scene breaks off with the demand unanswered; the emperor's answer comes in
// kAbdicationConsentLines, so the two have to agree in tone and content.
constexpr CourtLine kAbdicationDemandLines[] = {
    {R::Envoy, 0, R::None, "漢王朝も衰運が極まり、次の新たなる王朝へ、皇帝の位をお譲りすべき時期となりました。%s"},
    {R::Emperor, 0, R::None, "な、なに....。%sそれは朕に、%s位を譲れと申すのか?"},
    {R::Envoy, 0, R::None, "御意にございます。%s"},
    {R::Emperor, 0, R::None, "......。%s四百余年続いた漢王朝を、朕の代で終わらせる事はできぬ。"},
    {R::Envoy, 0, R::None, "陛下。%s宮殿の周りを、%sご覧下さいませ。"},
    {R::Emperor, 0, R::None, "......。%s兵が....%s取り囲んでおる....。"},
    {R::Envoy, 0, R::None, "天下の民は、%sすでに新たな天子を%s待ち望んでおります。"},
    {R::Emperor, 0, R::None, "朕を脅すつもりか....。%s"},
    {R::Envoy, 0, R::None, "災いが降りかからぬうちに、%sご決心なされませ。"},
};

// The emperor's first row is only the tail of a sentence: kind 3 puts the envoy's name ahead of
// it, and か follows the name directly. With kind 0 the row would lose its subject.
constexpr CourtLine kAbdicationConsentLines[] = {
    {R::Envoy, 0, R::None, "ご決心はつきましたか。%s陛下。"},
    {R::Emperor, 3, R::Envoy, "か......。%s"},
    {R::Emperor, 0, R::None, ".......。%s決心はついた。%s朕は、静かで安らかな生活を送りたい。"},
    {R::Envoy, 0, R::None, "では、%s禅譲の詔書を%sお書き下さいませ。"},
};

// The ruler and the adviser come from CourtCast fields that start at 0, so the caller has to set
// both before playing this; a role left unset reaches SWMsg as speaker 0.
constexpr CourtLine kFirstRefusalLines[] = {
    {R::Official, 0, R::None, "大王様....。%sここに、詔書と玉璽を持参いたしました。"},
    {R::Ruler, 0, R::None, "....これでいよいよ余が皇帝に....。%s万感の思いが胸にせまる...。"},
    {R::Adviser, 0, R::None, "大王様。%sここは一度、ご辞退なされませ。%s陛下に無理強いしたと、%s誰にも言わせぬために....。"},
    {R::Ruler, 0, R::None, "....うむ。%s後々の災いの種は除いておかねばな。%sよし。%s辞退の表を起草せよ。"},
};

// The emperor's consent here promises the two princesses whom the official brings in
// kSecondRefusalLines.
constexpr CourtLine kSecondOfferLines[] = {
    {R::Envoy, 0, R::None, "陛下。%sいにしえの聖王、堯は舜に、%s二人の娘を嫁がせてから、%s位を譲ったと申します。"},
    {R::Emperor, 0, R::None, ".......。%sわかった。%s二人の皇女を嫁がせよう。"},
};

// The ruler's first line is the same as in kFirstRefusalLines; what changes is the adviser's
// reason, that two offers are still too few to silence talk of usurpation.
constexpr CourtLine kSecondRefusalLines[] = {
    {R::Official, 0, R::None, "大王様....。%sここに、詔書と玉璽、%sそして二人の皇女様を、%sお連れいたしました。"},
    {R::Ruler, 0, R::None, "....これでいよいよ余が皇帝に....。%s万感の思いが胸にせまる...。"},
    {R::Adviser, 0, R::None,
     "大王様。%s2度ではまだ、後世や天下の人に、力による簒奪だと言われる恐れがございます。%sここはふたたび、ご辞退なされませ。"},
    {R::Ruler, 0, R::None, "...うむうむ。%s後々の災いの種は除いておかねばな。%sよし。%s辞退の表を起草せよ。"},
};

constexpr CourtLine kCeremonyAgreedLines[] = {
    {R::Emperor, 0, R::None, "......。%sなんだ、それは。%sまたか....。"},
    {R::Envoy, 0, R::None,
     "それでは最後は、%s｢受禅台｣をお建てになって、公然と衆目の前で、陛下御自らの手で位をお譲りになるしかありませぬな。"},
    {R::Emperor, 0, R::None, "......。%s"},
    {R::Envoy, 0, R::None, "陛下のご一族には、%s静かで安らかな暮らしを%sお約束いたします。"},
    {R::Emperor, 0, R::None, "......。%s%sわかった。"},
    {R::Official, 0, R::None, "陛下.......。%s"},
};

// The first row needs the ruler in the cast twice over: his name opens the emperor's sentence,
// with よ attached to it, and he then speaks the remaining rows.
constexpr CourtLine kCeremonyAcceptedLines[] = {
    {R::Emperor, 3, R::Ruler, "よ。%sここに詔書と玉璽を授ける。%s天下を頼むぞ。"},
    {R::Ruler, 0, R::None, "謹んで、%sお受けいたします。"},
    {R::Ruler, 0, R::None, "今日より余が、%s新たな天子である!!"},
    {R::Ruler, 0, R::None, "国号を改め、%s新国家の建国を、ここに宣言する。"},
};

constexpr CourtLine kPlayerEnthronedLines[] = {
    {R::Chancellor, 0, R::None, "おめでとうございます。%s陛下。"},
    {R::Ruler, 3, R::Chancellor, "...。%s宰相として、本当によくやってくれた。%s礼を言うぞ。"},
};

constexpr CourtLine kOtherEnthronedReplyLines[] = {
    {R::Figure, 0, R::None, "そのとうりだ。%s真の勝負は、これからだ!!"},
};

// In the last row the candidate's name is the object of the sentence, which is why the text begins
// with を. The square brackets around the office are plain text, not a placeholder.
constexpr CourtLine kDirectorNamedLines[] = {
    {R::Official, 0, R::None, "この度は、[尚書令]就任の使者として来ました。%s"},
    {R::Figure, 0, R::None, "な、なんと!?%s尚書令の!?"},
    {R::Official, 3, R::Director, "を、漢朝廷の尚書令に任ず。%s謹んで拝命し、即時着任するように。"},
};

constexpr CourtLine kDirectorSentOffLines[] = {
    {R::Ruler, 3, R::Director, "よ。%s都での務め、%sしっかり果たしてまいれ。"},
    {R::Director, 0, R::None, "ははっ。%s謹んで拝命いたします。"},
};

// The last row repeats the first row of kDirectorSentOffLines word for word, so a change of
// wording in one belongs in the other too.
constexpr CourtLine kDirectorInsistsLines[] = {
    {R::Director, 0, R::None, "漢の臣たる者、%s天子様のご命令を、%sお断りすることはできませぬ。"},
    {R::Director, 0, R::None, "どうか、%s行かせて下さいませ。"},
    {R::Figure, 0, R::None, "......。%sやむをえぬか....。"},
    {R::Ruler, 3, R::Director, "よ。%s都での務め、%sしっかり果たしてまいれ。"},
};

constexpr CourtLine kDirectorStaysLines[] = {
    {R::Figure, 0, R::None, "そうか....。%sよく言ってくれた。"},
    {R::Ruler, 3, R::Director, "......。%sすまぬ....。"},
};

// The opening comma of the first row follows the director's name, which kind 3 supplies.
constexpr CourtLine kDirectorWelcomedLines[] = {
    {R::Ruler, 3, R::Director, "、%sよくぞ戻った。"},
    {R::Director, 0, R::None, "ははっ。%s"},
};

constexpr CourtLine kDirectorJoinsLines[] = {
    {R::Figure, 0, R::None, "ははは!!%s末永く、我らに力を貸してくだされ。"},
    {R::Director, 0, R::None, "はっ。%s非才ではございますが、よろしくお願いいたします。"},
};

constexpr CourtLine kAudienceForbiddenLines[] = {
    {R::Adviser, 0, R::None, "その体で、何をなさいます!!%s無茶をすると、本当に死にますぞ!!"},
    {R::Adviser, 0, R::None, "陛下のお呼び出しは、お断り申し上げて下され。%sささ、こちらでこ安静に......。"},
};

// The text starts with the honorific 様 because the chancellor's name is shown just before it.
constexpr CourtLine kAudienceExcuseLines[] = {
    {R::Kanryou, 3, R::Chancellor, "様、%sお体が優れぬご様子。%sお断りいたしましょうか?"},
    {R::Chancellor, 0, R::None, "いや、%s陛下のお呼びとあらば、%s参らねばなるまい。"},
};

constexpr CourtLine kAudienceMusingLines[] = {
    {R::Aide, 0, R::None, "今や漢室の権威は、%s地に落ちております。"},
    {R::Chancellor, 0, R::None, "うむ....。%s"},
    {R::Aide, 0, R::None, "陛下のお召しに、%sいちいち応じることも%sございますまい。"},
    {R::Chancellor, 0, R::None, "いや、%sそれでも陛下は陛下だ。"},
    {R::Aide, 0, R::None, "......。%sさようでございますか。"},
};

// In the first row the chancellor is both speaker and named person, since he announces himself by
// name. The emperor's row uses kind 19 and starts with a full stop, as it closes the greeting put
// ahead of it.
constexpr CourtLine kAudienceArrivalLines[] = {
    {R::Chancellor, 3, R::Chancellor, "、参上いたしました。%s陛下。"},
    {R::Emperor, 19, R::Chancellor, "。%s待っておったぞよ。"},
    {R::Chancellor, 0, R::None, "早速ですが、%sご用の向きとは?"},
};

// These texts still contain their "%s" marks. CourtSays shows a text as it stands, so they have to
// go through WithLineBreaks first, as PlayCourtScene does for the scene tables.
constexpr const char* kTensiLamentTexts[] = {
    ".......。%sこのままでは、朕が漢王朝の最後の皇帝になってしまうかもしれない....。",
    ".......。%s漢王朝に、真の忠節を尽くしてくれる者は、もはやいないのであろうか....。",
    ".......。%s漢王朝がこの様なことになってしまったのは、何がいけなかったのだろう....。",
    ".......。%s漢室の命数はまだ残っているのだろうか......。",
    ".......。%sこの世の終わりのような、この乱世。%s朕に出来る事は、まだ何か残っているのだろうか....。",
    ".......。%sこの弱肉強食の世で、朕はいったい何をしているのだろう....。",
    ".......。%sこの有り様では、わが民も苦しんでおろうな....。",
};

constexpr const char* kCourtierAnswerTexts[] = {
    "ううっ.....。%s陛下.....。%sおいたわしや...。",
    "ううっ.....。%sお可哀相な、陛下...。",
    "我らが非力なばかりに、陛下にその様なご心痛を.....。%s",
    "陛下....。%s今にきっと、国を憂える報国の士が立ち上がりますぞ...。",
    "ううっ.....。%s陛下のお心は、きっと天に届きましょう....。",
};

constexpr const char* kAudienceMatterTexts[] = {
    "実は、禁裏内のもめ事について、相談にのって欲しいのだが....。%s",
    "実は、私の個人的な悩み事について、相談にのって欲しいのだが....。%s",
    "実は、宮廷の増築について、相談にのって欲しいのだが....。%s",
    "実は、宮廷内の女官達について、相談にのって欲しいのだが....。%s",
};

}  // namespace

// Each span points into an array of static storage, so it stays valid for the whole run. The
// extern declarations in the header give these const objects external linkage; without that
// include they would be local to this file.
const CourtScene kEmperorFalls{kEmperorFallsLines};
const CourtScene kAfterTheEmperor{kAfterTheEmperorLines};
const CourtScene kAbdicationDemand{kAbdicationDemandLines};
const CourtScene kAbdicationConsent{kAbdicationConsentLines};
const CourtScene kFirstRefusal{kFirstRefusalLines};
const CourtScene kSecondOffer{kSecondOfferLines};
const CourtScene kSecondRefusal{kSecondRefusalLines};
const CourtScene kCeremonyAgreed{kCeremonyAgreedLines};
const CourtScene kCeremonyAccepted{kCeremonyAcceptedLines};
const CourtScene kPlayerEnthroned{kPlayerEnthronedLines};
const CourtScene kOtherEnthronedReply{kOtherEnthronedReplyLines};
const CourtScene kDirectorNamed{kDirectorNamedLines};
const CourtScene kDirectorSentOff{kDirectorSentOffLines};
const CourtScene kDirectorInsists{kDirectorInsistsLines};
const CourtScene kDirectorStays{kDirectorStaysLines};
const CourtScene kDirectorWelcomed{kDirectorWelcomedLines};
const CourtScene kDirectorJoins{kDirectorJoinsLines};
const CourtScene kAudienceForbidden{kAudienceForbiddenLines};
const CourtScene kAudienceExcuse{kAudienceExcuseLines};
const CourtScene kAudienceMusing{kAudienceMusingLines};
const CourtScene kAudienceArrival{kAudienceArrivalLines};

// The sizes follow the arrays, so a text added above lengthens its span with no change here.
const std::span<const char* const> kTensiLaments{kTensiLamentTexts};
const std::span<const char* const> kCourtierAnswers{kCourtierAnswerTexts};
const std::span<const char* const> kAudienceMatters{kAudienceMatterTexts};
