// ns_unit::stat_enum: the stats a unit value belongs to, the sources of stat buffs and the stat
// limits. Declared in core because the list sort orders name the stat they sort by; the combat
// rules build on it.
#pragma once

namespace ns_unit {

class stat_enum {
 public:
  // ATTACK, HP and DPS are big numbers, every other stat a float. No stat item holds DPS (it is
  // worked out from ATTACK and ATTACK_SPEED) or MULTI.
  enum class index : int {
    NONE = -1,
    ATTACK = 0,
    HP = 1,
    ATTACK_SPEED = 2,
    MOVE_SPEED = 3,
    CRITICAL_RATIO = 4,
    CRITICAL_PROB = 5,
    DODGE = 6,
    HIT = 7,
    MP = 8,
    RESISTANCE_POISON = 100,
    END = 101,
    DPS = 9998,
    MULTI = 9999,
  };

  // Where a stat buff comes from.
  enum class buff_type : int {
    NONE = -1,
    DEFAULT = 0,
    HERO = 1,
    SOLDIER = 2,
    EQUIPMENT = 3,
    TROPHY = 4,
    AWAKENING = 5,
    SKILL_HERO = 6,
    COLLECTION = 7,
    AWAKENING_ABILITY = 8,
    BERSERKER = 9,
    BUFF_BLESS = 10,
    ETC = 11,
    END = 12,
  };

  static constexpr int LV_TYPE_LEVEL = 0;
  static constexpr int LV_TYPE_REINFORCEMENT = 1;

  static constexpr float CRITICAL_PROB_MAX = 0.9f;
  static constexpr float MOVE_SPEED_MAX = 32.0f;
  // ATTACK_SPEED is the attack interval in seconds.
  static constexpr float ATTACK_SPEED_DEFAULT = 0.5f;
  static constexpr float ATTACK_SPEED_MIN = 0.1f;
  // The dodge limits belong to the hit rules; the stat items do not clamp dodge.
  static constexpr float DODGE_PROB_MIN = 0.0f;
  static constexpr float DODGE_PROB_MAX = 0.95f;
  static constexpr float RESISTANCE_RAITO_MAX = 1.0f;
};

}  // namespace ns_unit
