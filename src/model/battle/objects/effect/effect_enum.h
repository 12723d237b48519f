// ns_effect::effect_enum: the animated hit and battle effects by kind.
#pragma once

namespace ns_effect {

class effect_enum {
 public:
  enum class type : int {
    NONE = -1,
    SKILL_SYMBOL = 0,
    SKILL_SYMBOL_MONSTER = 1,
    BOMB1 = 2,
    BOMB2 = 3,
    PINK_FLARE = 4,
    HEAL_PRING = 5,
    THUNDER = 6,
    THUNDER_BLACK = 7,
    THUNDER_RED = 8,
    LIGHTNING = 9,
    CRITICAL = 10,
    MISS = 11,
    HEAL_MIU = 12,
    ATTACK_SWORD = 13,
    IRONBALL = 14,
    BUBBLE_MSG = 15,
    TALK_ICON = 16,
    DUST1 = 17,
    END = 18,
  };
  // How a visual is shown: by the effect manager (RIG) or the particle manager (PARTICLE); hit
  // effects and timed skill objects both use it.
  enum class obj_type : int { NONE = -1, RIG = 0, PARTICLE = 1 };
};

}  // namespace ns_effect
