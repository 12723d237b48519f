/*
 * Answers questions about a stage position: its display text, its clear state and its monsters.
 * Progress comes from stage_info_mgr, while monster levels, properties and abilities are passed on
 * to the util_monster helpers. Callers hand in the position, except for the newbie test, which
 * reads the current one.
 */
#include "src/battle/stage/stage_mgr.h"

#include "src/battle/stage/stage_enum.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/stage/util_monster.h"
#include "src/battle/stage/util_monster_buff.h"
#include "src/core/game/lang_mgr.h"
#include "src/player/user_info_mgr.h"

namespace ns_stage {

stage_mgr& stage_mgr::instance() {
  static stage_mgr mgr;
  return mgr;
}

bool stage_mgr::is_clear_already(int in_lv, int in_chapter, int in_stage) const {
  return stage_info_mgr::instance().is_clear(in_lv, in_chapter, in_stage);
}

std::string stage_mgr::str_lv(int in_lv) const {
  // A number below 1 gives an empty text; otherwise it replaces placeholder 0 in the translated
  // one.
  if (in_lv < 1) return std::string();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("STAGE_LV"), 0, std::to_string(in_lv));
}

std::string stage_mgr::str_chapter(int in_chapter) const {
  if (in_chapter < 1) return std::string();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("CHAPTER"), 0, std::to_string(in_chapter));
}

bool stage_mgr::is_newbie() const {
  const stage_info_mgr& stages = stage_info_mgr::instance();
  // last_lv and last_chapter are -1 while no level is unlocked, so the <= 1 tests accept that
  // state too. The wave is not tested: wave 5 of the first stage still counts.
  return ns_user::user_info_mgr::instance().starstone() <= 0 && stages.last_lv() <= 1 && stages.last_chapter() <= 1 &&
         stages.current_lv() == 1 && stages.current_chapter() == 1 && stages.current_stage() == 1;
}

ns_unit::monster::monster_enum::index stage_mgr::get_monster_index(int in_lv, int in_chapter, int in_stage,
                                                                  int in_wave) const {
  using index = ns_unit::monster::monster_enum::index;
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1 || in_wave < 1) return index::NONE;
  // Waves 1 to 9 bring skeletons; wave 10 and later go on to the boss choice.
  if (in_wave < stage_enum::MAX_WAVE) return index::SKELETON;
  // Stage 100 at wave 10 gives VORUN_SLIME until it is cleared and BOSS_MAHOM afterwards. A stage
  // above 100 is checked as stage 100.
  if (in_stage >= stage_enum::MAX_STAGE && !is_clear_already(in_lv, in_chapter, stage_enum::MAX_STAGE)) {
    return index::VORUN_SLIME;
  }
  return index::BOSS_MAHOM;
}

ns_unit::monster::monster_enum::index stage_mgr::get_vorun_index(int in_chapter_index) const {
  return util_monster::get_vorun(in_chapter_index);
}

std::int64_t stage_mgr::get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  return util_monster::get_monster_lv(in_lv, in_chapter, in_stage, in_wave);
}

ns_property::property_enum::index stage_mgr::get_monster_property(int in_lv, int in_chapter) const {
  return util_monster_buff::get_property(in_lv, in_chapter);
}

bool stage_mgr::make_monster_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                                     ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff::make_ability(io_ability_data, in_lv, in_chapter, in_property_defense);
}

}  // namespace ns_stage
