// ns_stage::stage_mgr: the main stage's rules facade. It answers whether a point of the
// campaign was cleared and whether the player is new, and names levels and chapters. Plain process-wide manager, main thread only.
// least form: the stage rules themselves (they come with the main stage).
#pragma once

#include <cstdint>
#include <string>

#include "src/battle/rules/property_enum.h"
#include "src/battle/unit/monster_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_stage {

class stage_mgr {
 public:
  static constexpr const char* TAG = "ns_stage.stage_mgr";

  static stage_mgr& instance();

  // The player's record on that level has passed the point (stage_info_mgr::is_clear); false for
  // non-positive arguments or a locked level.
  bool is_clear_already(int in_lv, int in_chapter, int in_stage) const;
  // "STAGE_LV" / "CHAPTER" with "{0}" the number; "" below 1.
  std::string str_lv(int in_lv) const;
  std::string str_chapter(int in_chapter) const;
  // A new player's state: no star stone held, no level above 1 unlocked, the furthest chapter at
  // most 1 and the position at level 1, chapter 1, stage 1.
  bool is_newbie() const;

  // The monster met in that wave; NONE for any argument below 1. Until the chapter themes'
  // monster tables come with the main stage, each kind of wave has its default monster: the
  // vorun (VORUN_SLIME) at wave 10 of stage 100 while that stage is not cleared on the level,
  // the boss (BOSS_MAHOM) at any other wave 10, the normal monster (SKELETON) elsewhere.
  ns_unit::monster::monster_enum::index get_monster_index(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  // A chapter's theme: chapter mod 12 (chapter 12 is STONIA 0, chapter 13 SLIME 1); -1 below 1.
  static int get_chapter_index(int in_chapter) { return in_chapter < 1 ? -1 : in_chapter % 12; }
  // The vorun of a chapter theme (util_monster::get_vorun).
  ns_unit::monster::monster_enum::index get_vorun_index(int in_chapter_index) const;
  // The level of the monsters of that wave (util_monster); 0 for any argument below 1.
  std::int64_t get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  // The monsters' defence element on that level and chapter (util_monster_buff); NONE when none.
  ns_property::property_enum::index get_monster_property(int in_lv, int in_chapter) const;
  // Adds the difficulty abilities of that level and chapter (util_monster_buff).
  bool make_monster_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                            ns_property::property_enum::index in_property_defense) const;

 private:
  stage_mgr() = default;
};

}  // namespace ns_stage
