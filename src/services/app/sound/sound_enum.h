// ns_sound::sound_enum: the music tracks, and the sound effects by kind: interface 0 to 7, attacks from 100, hits from
// 300, skills from 400.
#pragma once

namespace ns_sound {

class sound_enum {
 public:
  // The music tracks; NONE is 0 and there is no END.
  enum class bgm_type : int {
    NONE = 0,
    NORMAL_1 = 1,
    VORUN_1 = 2,
  };

  enum class effect_type : int {
    NONE = -1,
    BTN_CLICK = 0,
    GOLD_PICK = 1,
    LEVEL_UP = 2,
    APPEAR = 3,
    PICK = 4,
    PICK_ITEM = 5,
    DISASSEMBLE = 6,
    BOMB = 7,
    ATTACK_SWORD_1 = 100,
    ATTACK_SWORD_2 = 101,
    ATTACK_SWORD_3 = 102,
    ATTACK_SWORD_4 = 103,
    ATTACK_SWORD_5 = 104,
    ATTACK_AXE_1 = 200,
    ATTACK_ARMOR_SLIME_1 = 201,
    ATTACK_ARMOR_SLIME_2 = 202,
    ATTACK_ARMOR_MOLUCH_1 = 203,
    ATTACK_ARMOR_MOLUCH_2 = 204,
    ATTACK_ARMOR_DRUID_1 = 205,
    ATTACK_ARMOR_DRUID_2 = 206,
    ATTACK_ARMOR_SLIME_3 = 207,
    HIT_BULLET = 300,
    HIT_DARK = 301,
    HIT_FIREBALL = 302,
    HIT_FROST = 303,
    HIT_NUKE = 304,
    HIT_SWORD_1 = 305,
    HIT_SWORD_2 = 306,
    HIT_SWORD_3 = 307,
    HIT_ARMOR_CAT = 308,
    HIT_ARMOR_DEKOO = 309,
    HIT_ARMOR_SLIME_1 = 310,
    HIT_ARMOR_SLIME_2 = 311,
    HIT_ARMOR_STONE_VORUN_1 = 312,
    HIT_ARMOR_STONE_VORUN_2 = 313,
    HIT_ARMOR_STONE_VORUN_3 = 314,
    HIT_ARMOR_DRUID_1 = 315,
    HIT_ARMOR_DRUID_2 = 316,
    HIT_ARMOR_DRUID_3 = 317,
    HIT_ARMOR_MOLUCH_1 = 318,
    HIT_ARMOR_MOLUCH_2 = 319,
    HIT_ARMOR_MOLUCH_3 = 320,
    SKILL_FIREBALL = 400,
    SKILL_PINK_FLARE = 401,
    END = 402,
  };
};

}  // namespace ns_sound
