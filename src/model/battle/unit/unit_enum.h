// ns_unit::unit_enum: the vocabulary of battle units: kinds, the 17 unit states and the state
// groups the brain answers from its current state, range, position, facing, attack and damage
// kinds, make kinds, gauge kinds, death reasons, the id bases of the unit lists, a few texts and
// defaults, and the smallest living HP. Values are fixed: tables, converters and saved records
// index by them.
#pragma once

namespace lib_infinity_number {
class infinity_number;
}  // namespace lib_infinity_number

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
  // The unit states; the brain makes one state object for each value from IDLE to APPEAR.
  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    IDLE_COOLTIME = 1,
    MOVE = 2,
    MOVE_FORCE = 3,
    ATTACK = 4,
    ATTACK_MAKE = 5,
    DEAD = 6,
    DEAD_ANI = 7,
    USE_SKILL = 8,
    HURT = 9,
    DAZZLE = 10,
    STUN = 11,
    FLAT = 12,
    SKILL_TORNADO = 13,
    SKILL_RUSH = 14,
    SKILL_FLAT_MOVE = 15,
    APPEAR = 16,
    END = 17,
  };
  // How a unit came into the battle. DROOBY: a monster made so takes its table's base stats even
  // when its make record carries a stat set. TRANSFORM: replaces another unit in place and keeps
  // its cooldowns, buffs and HP.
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

  // Whom and which attacks a damage reduction covers.
  enum class damage_reduce_unit_type : int { ALL = 0, HERO = 1, PET = 2 };
  enum class damage_reduce_attack_type : int { ALL = 0, NORMAL = 1, SKILL = 2 };

  // Melee or ranged attacker.
  enum class range_type : int { NONE = -1, SHORT = 0, LONG = 1 };
  // Ground or sky unit.
  enum class pos_type : int { NONE = -1, GROUND = 0, SKY = 1 };
  // Facing; NONE is 0, so a zeroed facing reads as none.
  enum class dir : int { NONE = 0, LEFT = 1, RIGHT = 2 };
  enum class slot_pos : int { TOP = 0, MID = 1, BTM = 2 };
  enum class range_priority : int { DISABLE = -1, VERY_LOW = 0, LOW = 1, HIGH = 2, VERY_HIGH = 3 };
  // Colour scheme of a health gauge.
  enum class hp_gauge_type : int { MY_TEAM = 0, ENEMY_TEAM = 1, POISON = 2 };
  // TRANSFORM: replaced in place; gives no dead-list entry and no kill handling.
  enum class dead_reason : int { NORMAL = 0, TRANSFORM = 1 };

  static constexpr float BULLET_ATTACK_INTERVAL = 0.0f;
  // The knock-back of a skill hit whose own distance is 0 or less.
  static constexpr float DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL = 0.5f;

  // The unit lists hand out ids from base + 1 per kind and side.
  static constexpr int ITEM_DEFAULT_ID_HERO_LIST_MY_TEAM = 0;
  static constexpr int ITEM_DEFAULT_ID_HERO_LIST_ENEMY_TEAM = 1000;
  static constexpr int ITEM_DEFAULT_ID_HERO_LIST_OTHER_TEAM = 2000;
  static constexpr int ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM = 3000;
  static constexpr int ITEM_DEFAULT_ID_SOLDIER_LIST_ENEMY_TEAM = 4000;
  static constexpr int ITEM_DEFAULT_ID_SOLDIER_LIST_OTHER_TEAM = 5000;
  static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM = 6000;
  static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM = 7000;
  static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_OTHER_TEAM = 8000;
  static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM = 9000;
  static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM = 10000;
  static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST_OTHER_TEAM = 11000;

  // Colour codes of the level, star, awakening and transcendence texts.
  static constexpr const char* STR_COLOR_LV = "#FFFFFF";
  static constexpr const char* STR_COLOR_STAR = "#00FF33";
  static constexpr const char* STR_COLOR_AWAKENING = "#CC33FF";
  static constexpr const char* STR_COLOR_GOLD_AWAKENING = "#CC33FF";
  static constexpr const char* STR_COLOR_TRANSCEDENCE = "#FF0099";

  // Seconds.
  static constexpr float HP_GAUGE_HIDE_TIME = 3.0f;
  static constexpr float HP_DEFAULT = 200.0f;
  static constexpr float MP_DEFAULT = 100.0f;
  static constexpr float HIT_DEFAULT = 100.0f;

  // The smallest HP of a living unit: a unit whose HP compares below it is dead. Made once, from
  // the float 1, on first use; shared read-only by every unit.
  static const lib_infinity_number::infinity_number& HP_MIN();

  // The state groups. The brain answers them from its current state type, and the unit forwards
  // them. Being dead is not a state: a dead unit may not have reached DEAD or DEAD_ANI yet.
  // Every state but NONE, DEAD, DEAD_ANI, HURT, DAZZLE, STUN, FLAT and APPEAR: values outside the
  // list (from END up, below NONE) count as acting too.
  static constexpr bool is_action_enable_state(state_type in_type) {
    switch (in_type) {
      case state_type::NONE:
      case state_type::DEAD:
      case state_type::DEAD_ANI:
      case state_type::HURT:
      case state_type::DAZZLE:
      case state_type::STUN:
      case state_type::FLAT:
      case state_type::APPEAR:
        return false;
      default:
        return true;
    }
  }
  // MOVE only, not MOVE_FORCE.
  static constexpr bool is_moving_state(state_type in_type) { return in_type == state_type::MOVE; }
  // ATTACK only, not ATTACK_MAKE.
  static constexpr bool is_attack_state(state_type in_type) { return in_type == state_type::ATTACK; }
  static constexpr bool is_skill_use_state(state_type in_type) { return in_type == state_type::USE_SKILL; }
  // USE_SKILL and the three skill moves.
  static constexpr bool is_skill_ing_state(state_type in_type) {
    return in_type == state_type::USE_SKILL || in_type == state_type::SKILL_TORNADO ||
           in_type == state_type::SKILL_RUSH || in_type == state_type::SKILL_FLAT_MOVE;
  }
  static constexpr bool is_skill_tornado_state(state_type in_type) { return in_type == state_type::SKILL_TORNADO; }
  static constexpr bool is_skill_rush_state(state_type in_type) { return in_type == state_type::SKILL_RUSH; }
  static constexpr bool is_skill_flat_move_state(state_type in_type) { return in_type == state_type::SKILL_FLAT_MOVE; }
  static constexpr bool is_dead_state(state_type in_type) { return in_type == state_type::DEAD; }
  static constexpr bool is_dead_ani_state(state_type in_type) { return in_type == state_type::DEAD_ANI; }
  static constexpr bool is_hurt_state(state_type in_type) { return in_type == state_type::HURT; }
};

}  // namespace ns_unit
