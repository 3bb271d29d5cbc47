#include "ui/other_windows.h"

TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

// The windows live until DestroyOtherWindows, never as static objects: their controls measure text
// when they go, which the font library, itself static, may no longer allow at the program's exit.

void DestroyOtherWindows() {
  delete Form5;
  Form5 = nullptr;
  delete Form4;
  Form4 = nullptr;
  delete Form3;
  Form3 = nullptr;
}

void CreateOtherWindows() {
  DestroyOtherWindows();
  Form3 = new TForm3();
  InfoWindowCreate(*Form3);
  Form4 = new TForm4();
  Form5 = new TForm5();
}
