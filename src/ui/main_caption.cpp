#include "ui/main_caption.h"

#include <string>

#include "ui/main_window.h"

void SetMainCaption(std::string_view caption) {
  if (TForm1* form = MainWindow()) form->SetCaption(std::string(caption));
}
