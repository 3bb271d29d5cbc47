#pragma once
// The negotiations of envoys between warlords: the non-aggression pact (不戦同盟) and the
// guest-general pact (客将). Both end in a treaty code in the warlord records or in a refusal; the
// player, when he is asked, answers in a scene and may be argued round.

// The pending non-aggression mission of ActGun (its TGun.Treaty holds -(envoy x 100 + partner)).
void NegotiateTreaty();
// The guest-general pact: mode 0, wandering ActGun asks the landed warlord of its pending mission;
// mode 1..6, landed ActGun offers it to the wandering warlord `mode` through the person of the
// chosen row (SelSyou[SelIdx]).
void NegotiateKyakusyou(int mode);
