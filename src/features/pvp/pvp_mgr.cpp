/*
 * Answers questions about a PvP mode and handles failed starts. Overloads taking a mode or a scene
 * meet through converter_scene_pvp_mgr, so one of each pair holds the real work. Failures before
 * the battle go through set_fail_outgame, those inside a PvP scene through set_fail_ingame. No
 * state is kept besides the events.
 */
#include "src/features/pvp/pvp_mgr.h"

#include "src/features/pvp/converter_scene_pvp_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/loader/atlas_enum.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pvp {

pvp_mgr& pvp_mgr::instance() {
  static pvp_mgr mgr;
  return mgr;
}

std::string pvp_mgr::str_name(pvp_enum::index in_pvp_index) const {
  if (in_pvp_index != pvp_enum::index::BASIC) return std::string();
  return lang_mgr::instance().get_text("PVP_BASIC");
}

std::string pvp_mgr::str_name(scene in_scene_index) const {
  return str_name(converter_scene_pvp_mgr::instance().get_pvp_index(in_scene_index));
}

// The score is formatted by str_num first, then written into placeholder 0 of the text.
std::string pvp_mgr::str_score(int in_score) const {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("SCORE"), 0, util_mgr::instance().str_num(in_score));
}

engine::sprites::sprite_ptr pvp_mgr::get_sprite(pvp_enum::index in_pvp_index) const {
  return get_sprite(converter_scene_pvp_mgr::instance().get_scene_index(in_pvp_index));
}

engine::sprites::sprite_ptr pvp_mgr::get_sprite(scene in_scene_index) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // This test also covers the overload taking a mode, which only converts its argument and calls
  // this one.
  if (!scenes || !scenes->is_pvp_scene(in_scene_index)) return nullptr;
  // The sprite's name is the scene's enum number as text, so renumbering the scenes would break
  // the link to the atlas pictures.
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::DUNGEON_PIC,
                                                    std::to_string(static_cast<int>(in_scene_index)));
}

pvp_mgr::goods_type pvp_mgr::get_key_index(pvp_enum::index in_pvp_index) const {
  return in_pvp_index == pvp_enum::index::BASIC ? pvp_enum::KEY_INDEX_BASIC : goods_type::NONE;
}

pvp_mgr::goods_type pvp_mgr::get_reward_index(pvp_enum::index in_pvp_index) const {
  return in_pvp_index == pvp_enum::index::BASIC ? pvp_enum::REWARD_INDEX_BASIC : goods_type::NONE;
}

bool pvp_mgr::show_overview(pvp_enum::index in_pvp_index) const {
  if (in_pvp_index != pvp_enum::index::BASIC) return false;
  return ns_pvp_basic::pvp_basic_mgr::instance().show_overview(ns_pvp_basic::overview::overview_type::STAGE);
}

// For level 1 and chapter 3 this asks whether chapter 2 is cleared up to MAX_STAGE on level 1.
bool pvp_mgr::is_stage_arrived(int in_need_lv, int in_need_chapter) const {
  return ns_stage::stage_mgr::instance().is_clear_already(in_need_lv, in_need_chapter - 1,
                                                          ns_stage::stage_enum::MAX_STAGE);
}

// Listeners hear of the failure first, then the notices are hidden, and the popup opens last. The
// result is true even when show_error_popup opens nothing.
bool pvp_mgr::set_fail_outgame(scene in_scene_index, pvp_enum::ERROR in_error) const {
  dispatch_start_fail();
  ns_notice::notice_mgr::instance().hide_notice();
  show_error_popup(in_scene_index, in_error);
  return true;
}

bool pvp_mgr::show_error_popup(scene in_scene_index, pvp_enum::ERROR in_error) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the title falls back to this class's own name, which is empty for a
  // scene that does not map to BASIC.
  const std::string title = scenes ? scenes->str_name(in_scene_index) : str_name(in_scene_index);
  const lang_mgr& lang = lang_mgr::instance();
  std::string text;
  switch (in_error) {
    case pvp_enum::ERROR::MAINTENANCE:
      text = lang.get_text("PVP_MAINTENANCE");
      break;
    case pvp_enum::ERROR::FIND_ENEMY:
    case pvp_enum::ERROR::ENEMY_INFO:
      // The enum value itself is displayed: FIND_ENEMY writes 2 into the text and ENEMY_INFO
      // writes 3, so renumbering ERROR changes what players see.
      text = lang_mgr::fill_placeholder(lang.get_text("PVP_FAIL"), 0, std::to_string(static_cast<int>(in_error)));
      break;
    // VERSION ends here, as does a value outside the enum, before a popup is asked for.
    default:
      return false;
  }
  return ns_popup::popup_mgr::instance().show_common_popup(title, text);
}

bool pvp_mgr::set_fail_ingame(const std::string& in_reason, int in_code) const {
  (void)in_reason;
  (void)in_code;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Outside a PvP scene nothing is paused and no scene is entered.
  if (!scenes || !scenes->is_current_scene_pvp()) return false;
  game_info_mgr::instance().set_is_pause(true);
  game_mgr::instance().enter_game();
  return true;
}

bool pvp_mgr::dispatch_my_info_refresh(scene in_scene_index) const {
  // NONE stops at the first test, so listeners of the scene events do not have to handle it.
  return in_scene_index != scene::NONE && event_my_info_refresh.raise(in_scene_index);
}

bool pvp_mgr::dispatch_enter(scene in_scene_index) const {
  return in_scene_index != scene::NONE && event_enter.raise(in_scene_index);
}

bool pvp_mgr::dispatch_select(scene in_scene_index) const {
  return in_scene_index != scene::NONE && event_select.raise(in_scene_index);
}

bool pvp_mgr::dispatch_cooltime_refresh(scene in_scene_index, int in_remain) const {
  return in_scene_index != scene::NONE && event_cooltime_refresh.raise(in_scene_index, in_remain);
}

}  // namespace ns_pvp
