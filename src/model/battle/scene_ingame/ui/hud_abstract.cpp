/*
 * Routes the scene's game events to overridable HUD operations and times the clear caption.
 * awake() prepares the texts, subscribes and leaves the first reset to update(). A phase event
 * then either starts the battle display or resets it, while a caption event shows the text and
 * starts a countdown that update() runs down. add_event() and remove_event() must list the same
 * event and handler pairs.
 */
#include "src/model/battle/scene_ingame/ui/hud_abstract.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

void hud_abstract::awake() {
  init();
  add_event();
  is_reset_pending_ = true;
}

void hud_abstract::update() {
  // Stands ahead of the early return, which is taken whenever no reset is pending. With steps of
  // 0.5 seconds a hold of 2.0 reaches 0 on the fourth update and the captions hide.
  if (caption_hold_left_ > 0.0f) {
    caption_hold_left_ -= app().delta_time();
    if (caption_hold_left_ <= 0.0f) hide_game_text();
  }
  // The first reset waits one frame, so the scene's managers have set up the fight.
  if (!is_reset_pending_) return;
  // Cleared first, so this path resets once for each awake().
  is_reset_pending_ = false;
  reset();
}

// The handlers bound here, apart from onHudVisible, call virtual operations, so a subclass
// override is reached without its own subscription.
bool hud_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_game_state_set.add(this, &hud_abstract::onGameStateSetEvent);
  hub.event_reset_ingame_info.add(this, &hud_abstract::onResetIngameInfo);
  hub.event_text_show.add(this, &hud_abstract::onTextShowEvent);
  hub.event_battle_time_refresh.add(this, &hud_abstract::onBattleTimeRefresh);
  hub.event_stage_name_show.add(this, &hud_abstract::onStageNameShowEvent);
  hub.event_hud_visible.add(this, &hud_abstract::onHudVisible);
  return true;
}

bool hud_abstract::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_game_state_set.remove(this, &hud_abstract::onGameStateSetEvent);
  hub.event_reset_ingame_info.remove(this, &hud_abstract::onResetIngameInfo);
  hub.event_text_show.remove(this, &hud_abstract::onTextShowEvent);
  hub.event_battle_time_refresh.remove(this, &hud_abstract::onBattleTimeRefresh);
  hub.event_stage_name_show.remove(this, &hud_abstract::onStageNameShowEvent);
  hub.event_hud_visible.remove(this, &hud_abstract::onHudVisible);
  return true;
}

void hud_abstract::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_fps_.get(), "txt_fps");
  u.check_null(TAG, txt_clear_.get(), "txt_clear");
  u.check_null(TAG, txt_test_mode_.get(), "txt_test_mode");
  u.set_visible_obj(txt_fps_.get(), false);
  u.set_visible_obj(txt_test_mode_.get(), false);
  hide_game_text();
}

void hud_abstract::onGameStateSet(game_enum::state in_state) {
  if (in_state != game_enum::state::BATTLE) {
    reset();
    return;
  }
  // The subclass prepares its battle display before the panels are told to slide in.
  set_battle_start();
  auto& hub = game_event_mgr::instance();
  hub.dispatch_move_tween_start(true, false);
  hub.dispatch_click_bg_reset();
}

bool hud_abstract::onTextShow(game_enum::text_type in_type) {
  hide_game_text();
  if (in_type != game_enum::text_type::CLEAR) return false;
  util_mgr::instance().set_visible_obj(txt_clear_.get(), true);
  return true;
}

// A direct onTextShow() call sets no hold; only this event route does, and a new caption restarts
// the count.
bool hud_abstract::onTextShowEvent(game_enum::text_type in_type) {
  const bool shown = onTextShow(in_type);
  // The hold is the HUD's own count of game time: a caption is a sight, never a deferred job of
  // the battle's timer.
  if (shown) caption_hold_left_ = GAME_TEXT_HOLD_SEC;
  return shown;
}

bool hud_abstract::reset() {
  auto& hub = game_event_mgr::instance();
  hub.dispatch_click_bg_reset();
  hub.dispatch_move_tween_start(false, false);
  return true;
}

bool hud_abstract::hide_game_text() {
  util_mgr::instance().set_visible_obj(txt_clear_.get(), false);
  return true;
}

void hud_abstract::onHudVisible(bool in_is_visible) { game_obj().set_active(in_is_visible); }

}  // namespace ns_scene_ingame
