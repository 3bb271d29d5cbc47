#pragma once
// The court's fixed dialogues: who speaks each line, by role, and the line itself. Each "%s" of a
// line is a line break; lines that carry names are built where they are spoken.
#include <span>

// Who speaks a line, or is named in it (kind 3 and 19 put that person's name ahead of the text).
enum class CourtRole {
  None,
  Emperor,     // 130
  Official,    // 131, the envoy and chamberlain
  Kanryou,     // 137, who announces visitors
  Envoy,       // the holder's vassal who conducts the abdication
  Adviser,     // the holder's second adviser in the abdication; the player's counsellor elsewhere
  Ruler,       // the ruler of the warlord concerned
  Figure,      // the player's figure (PlayerCallSyou)
  Aide,        // the player's aide
  Chancellor,  // the chancellor concerned
  Director,    // the Director of the Secretariat, or the candidate
};

struct CourtLine {
  CourtRole who;
  int kind;  // SWMsg kind: 0 the text alone, 3 the named person ahead, 19 the emperor's greeting
  CourtRole named;
  const char* text;
};

using CourtScene = std::span<const CourtLine>;

// The emperor's death.
extern const CourtScene kEmperorFalls;     // the official, the emperor twice, the official
extern const CourtScene kAfterTheEmperor;  // the figure, then the aide's second line and the figure
// The abdication.
extern const CourtScene kAbdicationDemand;     // 90 -> 91
extern const CourtScene kAbdicationConsent;    // 91 -> 92, up to the edict
extern const CourtScene kFirstRefusal;         // edict and seal brought, the ruler moved, the adviser, the refusal
extern const CourtScene kSecondOffer;          // 92 -> 93, after the report: the sage kings, the consent
extern const CourtScene kSecondRefusal;        // edict, seal and princesses brought, the second refusal
extern const CourtScene kCeremonyAgreed;       // after the report of the second refusal
extern const CourtScene kCeremonyAccepted;     // the ruler takes the throne
extern const CourtScene kPlayerEnthroned;      // the chancellor and the ruler, when not the same
extern const CourtScene kOtherEnthronedReply;  // the figure's last word after the aide
// The Director of the Secretariat.
extern const CourtScene kDirectorNamed;     // after the greeting: the office, up to the question
extern const CourtScene kDirectorSentOff;   // the ruler sends him off, he acknowledges
extern const CourtScene kDirectorInsists;   // he cannot refuse the emperor; the figure gives in, the ruler sends him off
extern const CourtScene kDirectorStays;     // the figure thanks him, the ruler apologises
extern const CourtScene kDirectorWelcomed;  // the ruler welcomes him back, he answers
extern const CourtScene kDirectorJoins;     // both ways of a defection end so
// The audience.
extern const CourtScene kAudienceForbidden;  // the adviser forbids a chancellor too weak
extern const CourtScene kAudienceExcuse;     // 137 offers to excuse him; he goes all the same
extern const CourtScene kAudienceMusing;     // the aide and the chancellor on the Han's authority
extern const CourtScene kAudienceArrival;    // the chancellor arrives, the emperor greets him

// The emperor's seven laments and the official's five answers.
extern const std::span<const char* const> kTensiLaments;
extern const std::span<const char* const> kCourtierAnswers;
// The four matters the emperor asks advice on.
extern const std::span<const char* const> kAudienceMatters;
