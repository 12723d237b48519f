// ns_buff::buff_enum: the buff kinds by index; the gaps are numbers without a kind.
#pragma once

namespace ns_buff {

class buff_enum {
 public:
  enum class index : int {
    NONE = -1,
    POISON = 0,
    DAZZLE = 1,
    SHOCK = 2,
    SHIELD = 3,
    ATK_SPEED_ADD = 4,
    ATK_ADD = 5,
    CRITICAL_PROB_UP = 6,
    DEF_ADD = 7,
    HEAL = 9,
    BERSERKER = 11,
    BLEEDING = 12,
    SLOW = 13,
    TIME_STOP = 14,
    STUN = 16,
    HEAL_STATUS = 17,
    WIND_PRESSURE = 18,
    ATK_UP_USING_SKILL_ATK = 19,
    PUMPKIN_BLOOD = 20,
    RESISTANCE_ALL_ADD = 21,
    FLAT = 22,
    DAZZLE_ATTACK = 24,
    END = 25,
  };
};

}  // namespace ns_buff
