// ns_skill::skill_enum: every skill by index, the kinds of units a skill reaches, and the kinds of
// the skill table's rows (use, object, trigger, show, action, side). Skills after 34 are numbered
// n * 100 + 12 with gaps; the numbers are the skill table's keys.
#pragma once

namespace ns_skill {

class skill_enum {
 public:
  // Seconds a skill waits before it tries again when its use was refused.
  static constexpr float SKILL_WAITING_COOLTIME = 1.0f;

  enum class index : int {
    NONE = -1,
    FIREBALL_TYPE1 = 0,
    PINK_FLARE_THREE = 1,
    CRITICAL_ADD_PASSIVE = 2,
    ATK_ADD_PASSIVE = 3,
    ATK_SPEED_ADD = 4,
    BLIZZARD = 5,
    SWORD_JUDGE = 6,
    DRAGONS_CLAW = 7,
    IRONBALL = 8,
    BLEEDING = 9,
    TIME_TRAP = 10,
    WATER_SHIELD = 11,
    SONATA = 12,
    SHOCK = 13,
    HP_ADD_PASSIVE = 14,
    HEAL_PRING = 15,
    DRAGON_FIRE = 16,
    THUNDER = 17,
    THUNDER_EACH = 18,
    THUNDER_BLACK = 19,
    THUNDER_BLACK_EACH = 20,
    FIREBALL_EACH = 21,
    DAMAGE_ADD_PROPERTY_WATER = 22,
    DAMAGE_ADD_PROPERTY_FIRE = 23,
    DAMAGE_ADD_PROPERTY_LAND = 24,
    DAMAGE_ADD_PROPERTY_WIND = 25,
    DAMAGE_ADD_PROPERTY_BRIGHT = 26,
    DAMAGE_ADD_PROPERTY_DARKNESS = 27,
    BERSERKER_GAUGE_BUFF = 28,
    BERSERKER_TIME_BUFF = 29,
    GOLD_ADD = 30,
    FIRE_LINE = 31,
    POISON = 32,
    HEAL_MIU = 33,
    DUNGEON_DWARF_KING_PROB_ADD = 34,
    UNIQUE_MONSTER_DURAN = 412,
    POISON_AFTER_ATK = 512,
    CURSE_AFTER_ATK = 612,
    PINK_FLARE = 912,
    SHOCK_AFTER_ATK = 1112,
    MAKE_SLIME_HEDGEHOG = 2012,
    REVIVAL_ONE = 2112,
    CLOCKING = 2212,
    MAKE_GHOST = 2312,
    BERSERKER = 2412,
    AGRO = 2612,
    SELF_DESTRUCT = 2712,
    TORNADO_ATTACK = 2812,
    SLOW = 2912,
    MAKE_MARTIN_MINI = 3112,
    MAKE_SWORD_SPIRIT = 3212,
    GRAVITY = 3312,
    BERSERKER_BLEEDING = 3412,
    UNIQUE_HERO_CINDY = 3512,
    MAKE_DWARF = 3612,
    MAKE_POBI_GHOST = 3812,
    WIND_PRESSURE = 3912,
    HEAL_RONI = 4012,
    UNIQUE_HERO_TORA = 4112,
    UNIQUE_HERO_KENJI = 4212,
    MAKE_SKELETON_ARCHER = 4512,
    MAKE_BOSS_RANDOM = 4612,
    PUMPKIN_BLOOD = 4712,
    FIREBALL_TYPE2 = 4812,
    UNIQUE_HERO_GOLDY = 4912,
    UNIQUE_SOLDIER_RICH = 5012,
    GAIL_SWORD = 5112,
    MAKE_SLIME_RANDOM = 5212,
    AGRO_SQUAD = 5312,
    REVIVAL_ONE_AND_DEAD = 5412,
    UNIQUE_SOLDIER_ROBIN = 5512,
    DEF_ADD = 5612,
    RESISTANCE_ALL_ADD = 5712,
    REVIVAL_MYSELF_IF_BLACK_BALL_EXIST = 5912,
    RUSH_ATTACK = 6112,
    FIREBALL_TYPE3 = 6212,
    FLAT_MOVE_ATTACK = 6312,
    SPLASH_AFTER_ATK = 6412,
    MAKE_GAME_OBJ_FROM_BULLET = 6512,
    MARTIN_KING_BOMB = 6612,
    SELF_DESTRUCT_DRUM = 6712,
    SLOW_AFTER_ATK = 6812,
    DAZZLE_AFTER_ATK = 6912,
    BLEEDING_AFTER_ATK = 7012,
    CRYSTAL_ATTACK = 7112,
    STUN_AFTER_ATK = 7212,
    BLOOD_SUCKING_AFTER_ATK = 7312,
    THUNDER_RED = 7412,
    THUNDER_RED_EACH = 7512,
    CURSE = 7612,
    TRANSFORM_BOSS = 7812,
    STUN = 8012,
    UNIQUE_SOLDIER_JOY = 8312,
    END = 8313,
  };

  // Which units a skill reaches.
  enum class target_type : int {
    NONE = -1,
    ALL = 0,
    ONE = 1,
    MYSELF = 2,
    ALL_EXCEPT_ME = 3,
    ALL_LEFT = 4,
    ALL_RIGHT = 5,
    ALL_EXCEPT_BOSS = 6,
    TWO = 7,
    TEAM_MY = 8,
    TEAM_ENEMY = 9,
    HERO = 10,
    SOLDIER = 11,
    HERO_UNIQUE_DEVO = 12,
    END = 13,
  };

  enum class use_type : int { NONE = -1, ACTIVE = 0, PASSIVE = 1, END = 2 };
  // Whether an active skill shows an object; NONE applies the effect at once.
  enum class object_type : int { NONE = -1, NORMAL = 0, MONO = 1, END = 2 };
  enum class trigger_type : int { NONE = -1, NORMAL = 0, BULLET = 1, END = 2 };
  // ONE: one object for all targets; EACH: one per target.
  enum class show_type : int { NONE = -1, ONE = 0, EACH = 1, END = 2 };
  // ATTACK skills hit their targets; every other action applies the skill's buff.
  enum class action_type : int { NONE = -1, ATTACK = 0, HEAL = 1, BUFF = 2, DEBUFF = 3, SUMMON = 4, REVIVAL = 5, END = 6 };
  enum class target_side : int { NONE = 0, LEFT = 1, RIGHT = 2, END = 3 };
};

}  // namespace ns_skill
