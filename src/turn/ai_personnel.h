#pragma once
// The computer warlords' own government: postings, the choice of policy and the search for
// hidden talents.

// The computer's talent search for ActGun: mode 0 the routine search of every turn, 1 the talent
// policy. Least form until the computer's personnel exists: nobody is found.
void RunAiRecruit(int mode);
