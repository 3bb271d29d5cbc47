#include "ui/main_caption.h"

void SetMainCaption(std::string_view) {}
