/*
 * Forwards news of a person to the aide or to the person window.
 */
#include "battle/aftermath_news.h"

#include "turn/aide_news.h"
#include "ui/person_window.h"

void AideAnnounces(int p, std::string_view text) { AideTellsOf(SWMsgNamed, p, text); }

void SpeakerSays(int speaker, std::string_view text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }
