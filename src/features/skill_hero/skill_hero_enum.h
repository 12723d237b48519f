// ns_skill_hero::skill_hero_enum: the hero's 28 skills of the five skill trees.
#pragma once

namespace ns_skill_hero {

// Numbers the hero skills. The values are cast to int for the table lookup and stored in saved
// records, so an entry has to keep its number: renumbering would turn an owned skill into another
// one on the next load.
class skill_hero_enum {
 public:
  enum class index : int {
    NONE = -1,
    FIREBALL_EACH = 0,
    HP_ADD_PASSIVE = 1,
    ATK_ADD_PASSIVE = 2,
    TIME_TRAP = 3,
    ATK_SPEED_ADD = 4,
    THUNDER_BLACK_EACH = 5,
    HEAL_PRING = 6,
    GOLD_ADD = 7,
    SWORD_JUDGE = 8,
    DAMAGE_ADD_PROPERTY_FIRE = 9,
    SONATA = 10,
    SHOCK = 11,
    BLEEDING = 12,
    WATER_SHIELD = 13,
    DAMAGE_ADD_PROPERTY_WATER = 14,
    DAMAGE_ADD_PROPERTY_BRIGHT = 15,
    DAMAGE_ADD_PROPERTY_LAND = 16,
    DAMAGE_ADD_PROPERTY_WIND = 17,
    BLIZZARD = 18,
    FIREBALL = 19,
    CRITICAL_ADD_PASSIVE = 20,
    BERSERKER_TIME_BUFF = 21,
    THUNDER_BLACK = 22,
    DAMAGE_ADD_PROPERTY_DARKNESS = 23,
    BERSERKER_GAUGE_BUFF = 24,
    PINK_FLARE_THREE = 25,
    DRAGON_FIRE = 26,
    DRAGONS_CLAW = 27,
    // One past the last skill: the real ones run from 0 to 27.
    END = 28,
  };
};

}  // namespace ns_skill_hero
