#pragma once
// The caption of the main window.
#include <string_view>

// Least form until the main window exists: the caption is kept nowhere.
void SetMainCaption(std::string_view caption);
