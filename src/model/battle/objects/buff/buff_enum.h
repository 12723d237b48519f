// ns_buff::buff_enum: the buff kinds by index (the gaps are numbers without a kind), buff or
// debuff, and the reserved buff ids under which the stat model files stat changes that never
// expire.
#pragma once

#include <string>

namespace ns_buff {

class buff_enum {
 public:
  static constexpr int ID_TYPE_INFINITY = 9992;
  static constexpr int ID_TYPE_INFINITY_REVISE = 9993;
  // The damage-over-time ratio used when none is given.
  static constexpr float DEFAULT_DPS_RATIO = 1.0f;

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

  // NONE: a table row without a type.
  enum class type : int { NONE = -1, BUFF = 0, DEBUFF = 1 };

  // The member name of a buff index ("SHIELD"); the number itself for a gap or outside the enum.
  static std::string index_name(index in_index) {
    switch (in_index) {
      case index::NONE: return "NONE";
      case index::POISON: return "POISON";
      case index::DAZZLE: return "DAZZLE";
      case index::SHOCK: return "SHOCK";
      case index::SHIELD: return "SHIELD";
      case index::ATK_SPEED_ADD: return "ATK_SPEED_ADD";
      case index::ATK_ADD: return "ATK_ADD";
      case index::CRITICAL_PROB_UP: return "CRITICAL_PROB_UP";
      case index::DEF_ADD: return "DEF_ADD";
      case index::HEAL: return "HEAL";
      case index::BERSERKER: return "BERSERKER";
      case index::BLEEDING: return "BLEEDING";
      case index::SLOW: return "SLOW";
      case index::TIME_STOP: return "TIME_STOP";
      case index::STUN: return "STUN";
      case index::HEAL_STATUS: return "HEAL_STATUS";
      case index::WIND_PRESSURE: return "WIND_PRESSURE";
      case index::ATK_UP_USING_SKILL_ATK: return "ATK_UP_USING_SKILL_ATK";
      case index::PUMPKIN_BLOOD: return "PUMPKIN_BLOOD";
      case index::RESISTANCE_ALL_ADD: return "RESISTANCE_ALL_ADD";
      case index::FLAT: return "FLAT";
      case index::DAZZLE_ATTACK: return "DAZZLE_ATTACK";
      case index::END: return "END";
    }
    return std::to_string(static_cast<int>(in_index));
  }
};

}  // namespace ns_buff
