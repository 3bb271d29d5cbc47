/*
 * Fills the shared picture sheets from the program's resources and empties them again. Both
 * directions first clear the two drawing caches, whose contents come from these sheets.
 */
#include "ui/picture_sheets.h"

#include <string_view>

#include "resources/resources.h"
#include "ui/draw_mmap_cache.h"
#include "ui/ugaku_draw_cache.h"

platform::Bitmap PicKao1;
platform::Bitmap PicKao2;
platform::Bitmap PicKao3;
platform::Bitmap PicKao4;
platform::Bitmap PicTosi;

namespace {

struct Sheet {
  std::string_view resource;
  // A reference, so loading through the constant table still changes the global bitmap.
  platform::Bitmap& picture;
};

const Sheet kSheets[] = {
    {"BM_KAO1", PicKao1}, {"BM_KAO2", PicKao2}, {"BM_KAO3", PicKao3}, {"BM_KAO4", PicKao4}, {"BM_TOSI", PicTosi},
};

}  // namespace

bool LoadPictureSheets() {
  MMapTosiCache().Clear();  // the city areas kept were drawn from the sheets of before
  UGakuCache().Clear();     // and so were the panels' portraits
  bool all = true;
  for (const Sheet& sheet : kSheets) {
    if (!resources::LoadBitmap(sheet.resource, sheet.picture)) {
      // A failed sheet is left empty rather than holding its former picture, and the loop goes on
      // to load the others.
      sheet.picture = platform::Bitmap();
      all = false;
    }
  }
  return all;
}

void FreePictureSheets() {
  MMapTosiCache().Clear();
  UGakuCache().Clear();
  for (const Sheet& sheet : kSheets) sheet.picture = platform::Bitmap();
}
