// ns_ability::ability_enum: every ability by index, and the kinds an ability table row gives it:
// kind (which also decides whom it acts on), sub kind, how a container stores it, and which of
// its numbers grow with level. A team-wide twin (_GLOBAL, twice spelt _GLBAL) follows its plain
// ability; the misspellings (also PROB_INDEPENENT) are part of the saved and table data.
#pragma once

namespace ns_ability {

class ability_enum {
 public:
  // The colour of ability numbers in description texts.
  static constexpr const char* STR_COLOR_ABILITY = "#00FFFF";
  // The largest share by which abilities may shorten a skill cooldown.
  static constexpr float MAX_COOLTIME_REDUCE_RATIO = 0.5f;
  // The lowest total damage-ratio adjustment of a hit: a hit keeps at least 1 % of its damage.
  static constexpr float MAX_DAMAGE_REDUCE_RATIO = -0.99f;

  enum class type : int {
    NONE = -1,
    SKILL = 0,
    BUFF = 1,
    DEBUFF = 2,
    STAT = 3,
    ATTACK = 4,
    SUMMON = 5,
    EQUIPMENT_SUB = 6,
    TEAM = 7,
    END = 8,
  };

  enum class sub_type : int { NONE = -1, ONLY_TYPE = 0, PROB_INDEPENENT = 1, END = 2 };

  // How a container stores the ability: ONCE never, PROB as numbers (ratio, probability,
  // cooldown, duration), STAT_CHANGE as summed values per source, ETC as a flag.
  enum class effect_type : int { NONE = -1, ONCE = 0, PROB = 1, STAT_CHANGE = 2, ETC = 3 };

  // Which number grows with level.
  enum class levelup_type : int { NONE = -1, RATIO = 0, DURATION = 1, COOLTIME = 2, PROB = 3, END = 4 };

  enum class index : int {
    NONE = -1,
    ATK_PERCENT_ADD = 0,
    ATK_PERCENT_ADD_GLOBAL = 1,
    ATK_SPEED_ADD = 2,
    ATK_SPEED_ADD_GLOBAL = 3,
    CRITICAL_PROB_ADD = 4,
    CRITICAL_PROB_ADD_GLOBAL = 5,
    CRITICAL_RATIO_ADD = 6,
    CRITICAL_RATIO_ADD_GLOBAL = 7,
    LOAD_ATK_FROM_HERO_DEVO = 8,
    ATK_DAMAGE_ADD_PROPERTY_WATER = 9,
    ATK_DAMAGE_ADD_PROPERTY_WATER_GLOBAL = 10,
    ATK_DAMAGE_ADD_PROPERTY_FIRE = 11,
    ATK_DAMAGE_ADD_PROPERTY_FIRE_GLOBAL = 12,
    ATK_DAMAGE_ADD_PROPERTY_LAND = 13,
    ATK_DAMAGE_ADD_PROPERTY_LAND_GLOBAL = 14,
    ATK_DAMAGE_ADD_PROPERTY_WIND = 15,
    ATK_DAMAGE_ADD_PROPERTY_WIND_GLOBAL = 16,
    BERSERKER_GAUGE_BUFF = 17,
    BERSERKER_TIME_BUFF = 18,
    MP_PERCENT_ADD = 19,
    MP_PERCENT_ADD_GLOBAL = 20,
    ATK_DAMAGE_ADD_PROPERTY_BRIGHT = 21,
    ATK_DAMAGE_ADD_PROPERTY_BRIGHT_GLOBAL = 22,
    ATK_DAMAGE_ADD_PROPERTY_DARKNESS = 23,
    ATK_DAMAGE_ADD_PROPERTY_DARKNESS_GLOBAL = 24,
    GOLD_ADD_STAGE = 25,
    ATK_VALUE_ADD = 26,
    ATK_VALUE_ADD_GLOBAL = 27,
    HP_PERCENT_ADD = 28,
    HP_PERCENT_ADD_GLOBAL = 29,
    HP_VALUE_ADD = 30,
    HP_VALUE_ADD_GLOBAL = 31,
    MOVE_SPEED_ADD = 32,
    MOVE_SPEED_ADD_GLOBAL = 33,
    HIT_VALUE_ADD = 34,
    HIT_VALUE_ADD_GLOBAL = 35,
    DODGE_VALUE_ADD = 36,
    DODGE_VALUE_ADD_GLOBAL = 37,
    BLEEDING = 38,
    TIME_TRAP = 39,
    SHOCK = 40,
    MP_ADD_BUFF = 41,
    ATK_DAMAGE_ADD_BOSS = 42,
    ATK_DAMAGE_ADD_BOSS_GLBAL = 43,
    ATK_DAMAGE_ADD_VORUN = 44,
    ATK_DAMAGE_ADD_VORUN_GLBAL = 45,
    HURT_DAMAGE_SUB_PROPERTY_WATER = 46,
    HURT_DAMAGE_SUB_PROPERTY_WATER_GLOBAL = 47,
    HURT_DAMAGE_SUB_PROPERTY_FIRE = 48,
    HURT_DAMAGE_SUB_PROPERTY_FIRE_GLOBAL = 49,
    HURT_DAMAGE_SUB_PROPERTY_LAND = 50,
    HURT_DAMAGE_SUB_PROPERTY_LAND_GLOBAL = 51,
    HURT_DAMAGE_SUB_PROPERTY_WIND = 52,
    HURT_DAMAGE_SUB_PROPERTY_WIND_GLOBAL = 53,
    HURT_DAMAGE_SUB_PROPERTY_BRIGHT = 54,
    HURT_DAMAGE_SUB_PROPERTY_BRIGHT_GLOBAL = 55,
    HURT_DAMAGE_SUB_PROPERTY_DARKNESS = 56,
    HURT_DAMAGE_SUB_PROPERTY_DARKNESS_GLOBAL = 57,
    HURT_DAMAGE_SUB_PROPERTY_NONE = 58,
    HURT_DAMAGE_SUB_PROPERTY_NONE_GLOBAL = 59,
    POISON = 60,
    DUNGEON_DWARF_KING_PROB_ADD = 61,
    END = 62,
  };
};

}  // namespace ns_ability
