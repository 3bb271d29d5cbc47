// The persons with fixed roles, the same in both scenarios: local powers and foreign peoples,
// rebels, bandits, the city soldiers, the heirs' placeholders, the court, the visitors, the
// bureaucrat, and the sentinel that ends the sorted person list. All of them stay out of play until
// an event brings them in.
#include <cstdint>

#include "state/scenario_person_row.h"
#include "state/tables.h"

namespace {

struct SpecialSyouRow {
  const char* Name;
  std::uint8_t SyouType;
  std::int8_t Bu, Chi;  // the attack strength of local powers, peoples, rebels and bandits
};

constexpr int SpecialFirst = SyouRegularLast + 1;

// Columns: name, type, 武, 智.
constexpr SpecialSyouRow SpecialSyou[SyouLast - SyouRegularLast] = {
    /* 111 */ {"烏丸",   21, 2, 0},  // 遼東
    /* 112 */ {"鮮卑",   21, 2, 1},
    /* 113 */ {"山越",   21, 3, 0},  // 会稽, 閘中
    /* 114 */ {"南越",   21, 2, 1},  // 交州
    /* 115 */ {"匈奴",   21, 3, 0},  // 上郡
    /* 116 */ {"月氏",   21, 3, 0},  // 敦煌
    /* 117 */ {"西羌",   21, 3, 0},  // 隴西
    /* 118 */ {"武陵蛮", 21, 2, 0},  // 武陵
    /* 119 */ {"南蛮",   21, 3, 0},  // 越雋, 南中
    /* 120 */ {"黄巾賊", 20, 2, 0},
    /* 121 */ {"賊",     22, 1, 0},
    /* 122 */ {"城兵",   23, 0, 0},
    /* 123 */ {"－－",   23, 0, 0},
    /* 124 */ {"曹丕",   23, 0, 0},  // heirs of warlords 1..6
    /* 125 */ {"孫権",   23, 0, 0},
    /* 126 */ {"劉禅",   23, 0, 0},
    /* 127 */ {"呂氏",   23, 0, 0},
    /* 128 */ {"袁尚",   23, 0, 0},
    /* 129 */ {"袁耀",   23, 0, 0},
    /* 130 */ {"献帝",   23, 0, 0},  // the emperor
    /* 131 */ {"朝臣",   23, 0, 0},
    /* 132 */ {"華佗",   23, 0, 0},  // the doctor
    /* 133 */ {"許劭",   23, 0, 0},  // the judges of persons, north and south
    /* 134 */ {"司馬徽", 23, 0, 0},
    /* 135 */ {"于吉",   23, 0, 0},  // the hermits
    /* 136 */ {"左慈",   23, 0, 0},
    /* 137 */ {"文官",   23, 0, 0},  // the bureaucrat
    /* 138 */ {"－－",   23, 0, 0},
    /* 139 */ {"－－",   23, 0, 0},
};

// The sentinel sorts after everybody under every key of the person list.
void SetSentinel() {
  TSyou& s = Syou[SyouSentinel];
  s.Bu = -1;
  s.Chi = -1;
  s.Sei = -1;
  s.Grade = -1;
  s.SyouType = SyouTypeNone;
  s.Fidelity = -2;
  s.Life = -2;
  s.Affinity = 223;
  s.SyouGun = 9;
  s.Place = PlaceNone;
  s.Status = StNotInPlay;
  s.Loyalty = LoyaltySentinel;
  s.Weapon = -1;
  s.Merit = -2;
  s.Health = -2;
  s.HealthMax = -2;
  for (int k = 0; k < SkillCount; ++k) {
    s.Skill(k) = -2;
    s.KnownSkill[k] = -3;
  }
  s.TaskCode = -2;
}

}  // namespace

void SetSpecialSyou(int p) {
  if (p == SyouSentinel) {
    SetSentinel();
    return;
  }
  if (p < SpecialFirst || p > SyouLast) return;
  const SpecialSyouRow& row = SpecialSyou[p - SpecialFirst];
  TSyou& s = Syou[p];
  s.Name = row.Name;
  s.SyouType = row.SyouType;
  s.Bu = row.Bu;
  s.Chi = row.Chi;
}
