/*
 * Switches the battle's captions, passes the remaining seconds to the count-down and turns the
 * give-up button into a back press. onTextShow() makes one caption visible without touching the
 * others, and hide_game_text() hides all three.
 */
#include "src/features/pvp/scene/ui/hud.h"

#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_pvp_basic {

void hud::init() {
  hud_abstract::init();
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, remain_time_.get(), "remain_time");
  u.check_null(TAG, obj_start_.get(), "obj_start");
  u.check_null(TAG, obj_win_.get(), "obj_win");
  u.check_null(TAG, obj_lose_.get(), "obj_lose");
}

bool hud::onTextShow(game_enum::text_type in_type) {
  // The base goes first; a type it has handled does not reach the switch.
  if (hud_abstract::onTextShow(in_type)) return true;
  engine::game_object* caption = nullptr;
  switch (in_type) {
    case game_enum::text_type::VS_START: caption = obj_start_.get(); break;
    case game_enum::text_type::WIN: caption = obj_win_.get(); break;
    case game_enum::text_type::LOSE: caption = obj_lose_.get(); break;
    default: return false;
  }
  util_mgr::instance().set_visible_obj(caption, true);
  return true;
}

bool hud::hide_game_text() {
  hud_abstract::hide_game_text();
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(obj_start_.get(), false);
  u.set_visible_obj(obj_win_.get(), false);
  u.set_visible_obj(obj_lose_.get(), false);
  return true;
}

bool hud::set_battle_time(float in_time) { return remain_time_ && remain_time_->set_value(in_time); }

void hud::onGiveupClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Nothing is ended here: giving up takes the same path as the back key, so the listeners of that
  // event decide what follows.
  game_event_mgr::instance().dispatch_touch_back_btn();
}

}  // namespace ns_scene_pvp_basic
