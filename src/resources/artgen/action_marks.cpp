// The action marks laid on a unit icon: a spear head for the vanguard, a feather fan for the staff
// officer, a sealed scroll for a treaty. Copied whole, so each is a framed tag.
#include <string_view>

#include "resources/artgen/icon_palette.h"
#include "resources/artgen/icon_strips.h"

namespace artgen {

namespace {

using Mark = std::string_view[kActMarkHeight];

constexpr Mark kVanguard = {
    "KKKKKKKKKKK", "KRRRRRRRRRK", "KRRRRKRRRRK", "KRRRKWKRRRK", "KRRKWWSKRRK", "KRRKWSSKRRK",
    "KRRKWSSKRRK", "KRRKWSsKRRK", "KRRRKSKRRRK", "KRKKKKKKKRK", "KRKYYYYYKRK", "KRKKKKKKKRK",
    "KRRRKbKRRRK", "KRRRKbKRRRK", "KRRRKbKRRRK", "KRRRKbKRRRK", "KRRRKbKRRRK", "KRRRKbKRRRK",
    "KRRRKKKRRRK", "KrrrrrrrrrK", "KKKKKKKKKKK",
};

constexpr Mark kStaff = {
    "KKKKKKKKKKK", "KBBBBBBBBBK", "KBBKKKKKBBK", "KBKWeWeWKBK", "KKWWeWeWWKK", "KKWeWWWeWKK",
    "KKWeWWWeWKK", "KBKWeWeWKBK", "KBKWWWWWKBK", "KBBKWWWKBBK", "KBBBKYKBBBK", "KBBBKYKBBBK",
    "KBBBKbKBBBK", "KBBBKbKBBBK", "KBBBKbKBBBK", "KBBBKbKBBBK", "KBBKRRRKBBK", "KBBBKRKBBBK",
    "KBBBKRKBBBK", "KnnnnnnnnnK", "KKKKKKKKKKK",
};

constexpr Mark kTreaty = {
    "KKKKKKKKKKK", "KpppppppppK", "KdbbbbbbbdK", "KpppppppppK", "KpkkkkkkkpK", "KpppppppppK",
    "KpkkkkkpppK", "KpppppppppK", "KpkkkkkkkpK", "KpppppppppK", "KpkkkkppppK", "KpppppppppK",
    "KppppRRRppK", "KpppRRWRRpK", "KpppRWRWRpK", "KpppRRWRRpK", "KppppRRRppK", "KpppppppppK",
    "KdbbbbbbbdK", "KpppppppppK", "KKKKKKKKKKK",
};

constexpr const Mark* kMarks[kActMarkCells] = {&kVanguard, &kStaff, &kTreaty};

}  // namespace

void PaintActionMarks(platform::Bitmap& image) {
  for (int cell = 0; cell < kActMarkCells; ++cell)
    PaintPixelArt(image, cell * kActMarkWidth, 0, *kMarks[cell], kIconPalette);
}

}  // namespace artgen
