// ns_unit::hero::hero_enum: the heroes, the stats bought with gold (level-up) and raised with
// stat points (growth), and the hero's constants: the experience curve, awakening, growth reset,
// the actor's default range, weapon slot and mana ticks.
#pragma once

#include "src/model/player/goods_enum.h"

namespace ns_unit::hero {

class hero_enum {
 public:
  // Number of awakening steps.
  static constexpr int AWAKENING_LV_MAX = 20;
  static constexpr ns_goods::goods_enum::goods_type GOODS_TYPE_AWAKENING = ns_goods::goods_enum::goods_type::HERO_STONE;
  // The experience span of level 1, the first growth of the span per level and the extra growth
  // of that step after every tenth level.
  static constexpr int EXP_BASE = 5;
  static constexpr int EXP_INC = 3;
  static constexpr int EXP_INC2 = 2;
  // The actor's attack range without armour or berserker form.
  static constexpr float RANGE_DEFAULT = 1.0f;
  static constexpr ns_goods::goods_enum::goods_type GROWTH_RESET_GOODS_TYPE =
      ns_goods::goods_enum::goods_type::STAR_STONE;
  static constexpr int GROWTH_RESET_COST = 500;
  // Stat points per hero level.
  static constexpr int STAT_POINT_ADD_LEVELUP = 2;
  // The skeleton slot that carries the weapon.
  static constexpr const char* SLOT_WEAPON = "sword";
  // MP regained each tick, and the seconds between ticks.
  static constexpr int MP_ADD_DEFAULT = 4;
  static constexpr float MP_ADD_COOLTIME = 1.0f;

  enum class index : int {
    NONE = -1,
    DEVO = 0,
    END = 1,
  };
  // The member name of a hero ("DEVO"); "" outside the heroes.
  static const char* index_name(index in_index) { return in_index == index::DEVO ? "DEVO" : ""; }

  // The stats bought with gold, in the order of the level-up table.
  enum class levelup_index : int {
    NONE = -1,
    ATTACK = 0,
    CRITICAL_RATIO = 1,
    CRITICAL_PROB = 2,
    HP = 3,
    END = 4,
  };

  // The growth kinds, in the order of the growth table.
  enum class growth_index : int {
    NONE = -1,
    ATTACK = 0,
    CRITICAL_RATIO = 1,
    HP = 2,
    ATTACK_SPEED = 3,
    MOVE_SPEED = 4,
    HIT = 5,
    DODGE = 6,
    END = 7,
  };
};

constexpr const char* nrbf_enum_name(hero_enum::index) { return "ns_unit.hero.hero_enum+index"; }
constexpr const char* nrbf_enum_name(hero_enum::levelup_index) { return "ns_unit.hero.hero_enum+levelup_index"; }
constexpr const char* nrbf_enum_name(hero_enum::growth_index) { return "ns_unit.hero.hero_enum+growth_index"; }

}  // namespace ns_unit::hero
