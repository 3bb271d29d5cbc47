#include "ui/message_box.h"

void UWMsg(int, int, std::string_view) {}
