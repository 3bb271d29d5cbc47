/*
 * Owns the three modules and publishes plain pointers to them; another CreateLogicModules call
 * destroys the old objects, so copied pointers go stale.
 */
#include "ui/logic_modules.h"

#include <memory>

TDM1* DM1 = nullptr;
TDM2* DM2 = nullptr;
TDM3* DM3 = nullptr;

namespace {

std::unique_ptr<TDM1> module1;
std::unique_ptr<TDM2> module2;
std::unique_ptr<TDM3> module3;

}  // namespace

void CreateLogicModules() {
  module1 = std::make_unique<TDM1>();
  DM1 = module1.get();
  module2 = std::make_unique<TDM2>();
  DM2 = module2.get();
  module3 = std::make_unique<TDM3>();
  DM3 = module3.get();
}
