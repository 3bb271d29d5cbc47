#pragma once
// What a judge of persons says of a man: his disposition, his class and abilities, the word on
// two men of legend, and his lifespan, ability or post, drawn in that order.
#include <string>

std::string AppraiseSyou(int p);
