/*
 * Drives the raid's battle display through widgets handed in by setters. Caption events switch
 * between three objects, at most one of them visible, while the battle start decides whether the
 * boss gauge shows. A missing count-down or gauge is tolerated: the calls on it are skipped.
 */
#include "src/features/raid/scene/ui/hud.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_raid_nightcat {

void hud::init() {
  hud_abstract::init();
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, remain_time_.get(), "remain_time");
  u.check_null(TAG, boss_gauge_.get(), "boss_gauge");
  u.check_null(TAG, obj_start_.get(), "obj_start");
  u.check_null(TAG, obj_clear_.get(), "obj_clear");
  u.check_null(TAG, obj_game_end_.get(), "obj_game_end");
}

bool hud::onTextShow(game_enum::text_type in_type) {
  // Done before the type is looked at, so a caption this display does not know still clears the
  // one on screen.
  hide_game_text();
  engine::game_object* shown = nullptr;
  switch (in_type) {
    case game_enum::text_type::START: shown = obj_start_.get(); break;
    case game_enum::text_type::CLEAR: shown = obj_clear_.get(); break;
    case game_enum::text_type::GAME_END: shown = obj_game_end_.get(); break;
    default: return false;
  }
  util_mgr::instance().set_visible_obj(shown, true);
  return true;
}

bool hud::reset() {
  // When the base refuses, the gauge and the count-down are left untouched.
  if (!hud_abstract::reset()) return false;
  if (boss_gauge_) boss_gauge_->hide();
  if (remain_time_) remain_time_->reset();
  return true;
}

bool hud::hide_game_text() {
  hud_abstract::hide_game_text();
  const util_mgr& u = util_mgr::instance();
  for (engine::game_object* obj : {obj_start_.get(), obj_clear_.get(), obj_game_end_.get()}) u.set_visible_obj(obj, false);
  return true;
}

bool hud::set_battle_start() {
  if (ns_scene_ingame::boss_gauge_abstract* gauge = boss_gauge_.get()) {
    // The plain gauge has no clock; only the timed one that found the boss stays up.
    const bool is_plain = dynamic_cast<ns_scene_ingame::boss_gauge*>(gauge) != nullptr;
    // The type is tested first, so a plain gauge is hidden without being reset.
    if (!is_plain && gauge->reset()) {
      gauge->show();
    } else {
      gauge->hide();
    }
  }
  // Sent with or without a gauge; this class's own onStageNameShow does nothing with it.
  game_event_mgr::instance().dispatch_stage_name_show();
  return true;
}

bool hud::set_battle_time(float in_time) { return remain_time_ && remain_time_->set_value(in_time); }

void hud::onGiveupClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

}  // namespace ns_scene_raid_nightcat
