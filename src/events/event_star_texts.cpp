#include "events/event_star_texts.h"

#include <array>

namespace {

// kind:                  odds    status line (message box)           spoken line (the aide)                         cut
constexpr std::array<EventStarStrike, 5> kStrikes{{
    /* 1 luck */        {2, 1, "が僥倖に沸いています。",         "に、\r\n幸運星が訪れております。",             true},
    /* 2 misfortune */  {3, 2, "が不幸に襲われました。",         "に、\r\n不幸星が訪れております。",             true},
    /* 3 plague */      {4, 3, "で疫病が広がっています。",       "で、\r\n疫病の被害が広がっています。",         true},
    /* 4 famine */      {5, 4, "が飢饉です。",                   "が飢饉で大きな被害を受けているようです。",     false},
    /* 5 flood */       {4, 1, "で大雨と洪水が発生しました。",   "に、\r\n大雨と洪水が発生しています。",         true},
}};

}  // namespace

const EventStarStrike* EventStarStrikeOf(int kind) {
  if (kind < 1 || kind > static_cast<int>(kStrikes.size())) return nullptr;
  return &kStrikes[static_cast<std::size_t>(kind - 1)];
}
