// ns_skill_hero::skill_hero_enum: the hero's 28 skills of the five skill trees, the trees, and the
// prices and proficiency steps of the skill rules.
#pragma once

#include "src/model/player/goods_enum.h"

namespace ns_skill_hero {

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
    END = 28,
  };

  enum class tree_index : int { NONE = -1, WATER = 0, FIRE = 1, LAND = 2, WIND = 3, ETC = 4, END = 5 };

  // Buying and levelling are paid in star stones, and so is a reset.
  static constexpr ns_goods::goods_enum::goods_type COST_TYPE = ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr ns_goods::goods_enum::goods_type RESET_GOODS_TYPE = ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr int RESET_COST = 500;
  // Proficiency: one level per ten skill levels above the first, up to 20; each level adds 2 %
  // attack to the hero.
  static constexpr int PROFICIENCY_LV_MAX = 20;
  static constexpr float PROFICIENCY_RATIO_BASE = 0.02f;
  static constexpr float PROFICIENCY_RATIO_ADD = 0.02f;
};

constexpr const char* nrbf_enum_name(skill_hero_enum::index) { return "ns_skill_hero.skill_hero_enum+index"; }

}  // namespace ns_skill_hero
