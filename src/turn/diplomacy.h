#pragma once
// The negotiations of envoys between warlords: the non-aggression pact and the guest-general pact.
// Least forms until the negotiations exist: the envoy never sets out, and nothing is agreed or
// changed.

// The pending non-aggression mission of ActGun (its TGun.Treaty names the envoy and the partner).
void NegotiateTreaty();
// The guest-general pact: mode 0, wandering ActGun asks the landed warlord of its pending mission;
// mode 1..6, landed ActGun offers it to the wandering warlord `mode`.
void NegotiateKyakusyou(int mode);
