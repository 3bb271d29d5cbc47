#pragma once
// The computer warlords' own government: postings, the choice of policy and the search for
// hidden talents.

// The computer's talent search for ActGun: mode 0 the routine search of every turn, 1 the talent
// policy. Least form until the computer's personnel exists: nobody is found.
void RunAiRecruit(int mode);
// A computer warlord's interview of one of its vassals. Least form: nobody is interviewed.
void RunAiInterview();
// One pass of warlord w's postings. Least form: nobody is moved.
void RunAiPersonnel(int w);
// The next policy of ActGun, landed or wandering. Least forms: TGun.Policy is left as it was.
void ChooseAiPolicy();
void ChooseAiWanderPolicy();
// ActGun's answer to a wandering army in its land; the wandering warlord answered, or below 1 for
// none. Least form: no answer (0).
int DecideAiWanderResponse();
// ActGun's field-army camp before its war decision, from its target t and threatened city h: 0
// unchanged, 1 camp set, 2 camp withdrawn. Least form until the computer's personnel exists: the
// camp is left as it is (0).
int DecideAiCamp(int t, int h);
