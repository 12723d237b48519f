// ns_stage::stage_enum: the campaign's fixed sizes: levels (difficulties), chapters of 100 stages,
// stages of 10 waves (the tenth is the boss wave), the twelve chapter themes that repeat, and
// the kinds of wave.
#pragma once

namespace ns_stage {

class stage_enum {
 public:
  static constexpr int EXP_DEFAULT = 1;
  static constexpr int MAX_LV = 12;
  static constexpr int BASE_CHAPTER_COUNT = 12;
  static constexpr int NEXT_LV_ENABLE_CHAPTER = 13;
  static constexpr int NEXT_LV_BASE_PREV_CHAPTER = 10;
  static constexpr int MAX_WAVE = 10;
  static constexpr int BOSS_BATTLE_FAIL_COOLTIME = 10;
  static constexpr int MAX_STAGE = 100;

  // Chapter themes: a chapter's theme is the chapter mod CHAPTER_ROTATION_COUNT.
  static constexpr int CHAPTER_INDEX_STONIA = 0;
  static constexpr int CHAPTER_INDEX_SLIME = 1;
  static constexpr int CHAPTER_INDEX_NIGHT_CAT = 2;
  static constexpr int CHAPTER_INDEX_DEMON = 3;
  static constexpr int CHAPTER_INDEX_HOLY_LAND = 4;
  static constexpr int CHAPTER_INDEX_DAZZLE_FOREST = 5;
  static constexpr int CHAPTER_INDEX_SNOW = 6;
  static constexpr int CHAPTER_INDEX_RUIN_CITY = 7;
  static constexpr int CHAPTER_INDEX_DEKOO = 8;
  static constexpr int CHAPTER_INDEX_MUSHROOM = 9;
  static constexpr int CHAPTER_INDEX_MOLOCH = 10;
  static constexpr int CHAPTER_INDEX_MOUNTAIN = 11;
  static constexpr int CHAPTER_ROTATION_COUNT = 12;

  // NORMAL: waves 1 to 9; BOSS: wave 10; VORUN: wave 10 of stage 100 of a chapter whose stage
  // 100 is not yet cleared on that level.
  enum class stage_type : int { NORMAL = 0, BOSS = 1, VORUN = 2 };
};

}  // namespace ns_stage
