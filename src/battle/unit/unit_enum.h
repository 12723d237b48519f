// ns_unit::unit_enum: the vocabulary of battle units. A hit carries how it was dealt (attack_type)
// and which number and hit effect it shows (damage_type).
#pragma once

namespace ns_unit {

class unit_enum {
 public:
  // The kinds of units; TEAM and EXCEPT_HERO select units in queries.
  enum class unit_type : int {
    NONE = -1,
    HERO = 0,
    SOLDIER = 1,
    GAME_OBJ = 2,
    MONSTER = 3,
    TEAM = 4,
    EXCEPT_HERO = 5,
  };
  // How a unit came into the battle.
  enum class make_type : int {
    NONE = -1,
    NORMAL = 0,
    SUMMON_USING_ATTACK = 1,
    SUMMON_USING_SKILL = 2,
    SUMMON_USING_ABILITY = 3,
    DROOBY = 4,
    MONSTER_CARD = 5,
    TRANSFORM = 6,
    END = 7,
  };
  // How a hit was dealt; the hit rules branch on it.
  enum class attack_type : int {
    NONE = -1,
    NORMAL = 0,
    SKILL = 1,
    SKILL_DPS = 2,
    SKILL_UNABLE_DODGE = 3,
    SKILL_DIRECT = 4,
    REFLECT = 5,
    BOMB = 6,
    SUB = 7,
    END = 8,
  };

  // Which damage number and hit effect a hit shows.
  enum class damage_type : int {
    NONE = -1,
    NORMAL = 0,
    CRITICAL = 1,
    SKILL = 2,
    SKILL_DPS = 3,
    BOMB1 = 4,
    BOMB2 = 5,
    ATTACK_GUN = 6,
    ATTACK_AKADI = 7,
    REFLECT = 8,
    BOMB_SMALL = 9,
    BOMB_BIG = 10,
    SKILL_DIRECT = 11,
    KENJI_SWORD = 12,
    THUNDER = 13,
    BOMB_BLUE = 14,
    PARTICLE_BOMB_RED = 15,
    PARTICLE_BOMB_BLUE = 16,
    PARTICLE_SLASH = 17,
    THUNDER_BLACK = 18,
    PARTICLE_CRITICAL_SHORT = 19,
    PARTICLE_CRITICAL_LONG = 20,
    PARTICLE_FIST_HIT = 21,
    SKILL_UNABLE_DODGE = 22,
    NORMAL_SWORD = 23,
    NORMAL_BOW = 24,
    NORMAL_CANE = 25,
    DUST1 = 26,
    HEAL = 27,
    END = 28,
  };

  // Melee or ranged attacker.
  enum class range_type : int { NONE = -1, SHORT = 0, LONG = 1 };
};

}  // namespace ns_unit
