/*
 * Moves the option controls of the info window to and from one registry key, and removes that key
 * again. AccessOpRegistry picks the direction by its mode and works on Form3's controls directly,
 * so they are the only copy of the options here. Read and Write share the value names, which must
 * stay the same in both for a saved option to come back.
 */
#include "ui/options_registry.h"

#include <string>

#include "platform/registry.h"
#include "state/format_text.h"
#include "ui/info_window.h"
#include "ui/other_windows.h"

namespace {

constexpr const char* MakerKey = "\\Software\\MOLTE";
constexpr const char* ProductKey = "\\Tarn";

std::string ProductPath() { return std::string(MakerKey) + ProductKey; }

// The number is padded to two digits: effect 3 is kept under "Sound03".
std::string SoundValue(int n) { return FormatText("Sound%02d", n); }

// An item index read from the store: kept when it names an item, the default otherwise.
void ReadChoice(const platform::Registry& store, const char* name, int count, int fallback,
                const std::function<void(int)>& set) {
  const auto value = store.ReadInteger(name);
  // A missing value returns before `set`, so the control keeps its selection; the fallback serves
  // only stored numbers outside the list. A Speed of 4 fails 4 < 4 and selects item 2.
  if (!value) return;
  set(*value >= 0 && *value < count ? *value : fallback);
}

void ReadBox(const platform::Registry& store, const char* name, platform::CheckBox& box) {
  if (const auto value = store.ReadBool(name)) box.SetChecked(*value);
}

void Read(platform::Registry& store, TForm3& form) {
  // Opened without creating, so reading leaves no key behind where nothing was ever saved.
  if (!store.OpenKey(ProductPath(), false)) return;
  ReadChoice(store, "Speed", 4, 2, [&form](int i) { form.cbbOpSpeed.SetItemIndex(i); });
  ReadChoice(store, "F4Rate", 6, 1, [&form](int i) { form.cbbOpF4Rate.SetItemIndex(i); });
  ReadChoice(store, "Redrow", 3, 1, [&form](int i) { form.cbbOpRedrow.SetItemIndex(i); });
  ReadChoice(store, "SYouso", 2, 0, [&form](int i) { form.rgpOpDSYouso.SetItemIndex(i); });
  ReadBox(store, "LastChk", form.cbxOpLastCheck);
  ReadBox(store, "SyuBDisp", form.cbxOpSenDisp);
  ReadBox(store, "MsgCut", form.cbxOpMsgCut);
  ReadBox(store, "NPCBeep", form.cbxOpBeep);
  ReadBox(store, "UmaPaka", form.cbxOpUmaPaka);
  for (int n = 1; n <= SoundCount; ++n) {
    if (const auto name = store.ReadString(SoundValue(n))) form.edtSD[n]->SetText(*name);
  }
  store.CloseKey();
}

bool Write(platform::Registry& store, TForm3& form) {
  if (!store.OpenKey(ProductPath(), true)) return false;
  bool written = store.WriteInteger("Speed", form.cbbOpSpeed.ItemIndex());
  // The store call stands left of && so that it runs even after an earlier failure; the other way
  // round, one failed value would skip all those after it.
  written = store.WriteInteger("F4Rate", form.cbbOpF4Rate.ItemIndex()) && written;
  written = store.WriteInteger("Redrow", form.cbbOpRedrow.ItemIndex()) && written;
  written = store.WriteInteger("SYouso", form.rgpOpDSYouso.ItemIndex()) && written;
  written = store.WriteBool("LastChk", form.cbxOpLastCheck.Checked()) && written;
  written = store.WriteBool("SyuBDisp", form.cbxOpSenDisp.Checked()) && written;
  written = store.WriteBool("MsgCut", form.cbxOpMsgCut.Checked()) && written;
  written = store.WriteBool("NPCBeep", form.cbxOpBeep.Checked()) && written;
  written = store.WriteBool("UmaPaka", form.cbxOpUmaPaka.Checked()) && written;
  for (int n = 1; n <= SoundCount; ++n) {
    written = store.WriteString(SoundValue(n), form.edtSD[n]->Text()) && written;
  }
  store.CloseKey();
  return written;
}

// The product key goes first, since while it exists the maker's key still has a subkey and would
// be kept.
bool Delete(platform::Registry& store) {
  // A key that is already absent counts as deleted, so deleting twice still succeeds.
  const bool deleted = store.DeleteKey(ProductPath()) || !store.KeyExists(ProductPath());
  if (store.OpenKey(MakerKey, false)) {
    const bool empty = !store.HasSubKeys();
    store.CloseKey();
    if (empty) store.DeleteKey(MakerKey);
  }
  // Only the product key decides the result; a maker's key that stays behind is not reported.
  return deleted;
}

}  // namespace

bool AccessOpRegistry(int mode) {
  // Without the window there are no controls to fill, which counts as a successful read; every
  // other mode fails.
  if (Form3 == nullptr) return mode == 1;
  platform::Registry store;
  switch (mode) {
    case 1:
      Read(store, *Form3);
      return true;
    case 2:
      return Write(store, *Form3);
    case 3:
      return Delete(store);
    default:
      return false;
  }
}
