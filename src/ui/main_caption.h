#pragma once
// The caption of the main window.
#include <string_view>

// Sets the main window's caption (nothing while there is no main window).
void SetMainCaption(std::string_view caption);
