/*
 * Draws the boss challenge button from the campaign position and the try cooltime, and passes taps
 * on to stage_mgr. refresh redraws everything and rearms the tap; between refreshes the cooltime
 * event only updates the time through set_time. set_time also picks the look, so the blink and the
 * visible time replace each other. did_click_ links onClick and refresh: it is set after a
 * successful start and cleared by the next full refresh.
 */
#include "src/model/battle/scene_game/ui/btn_boss_battle.h"

#include "engine/core/game_object.h"
#include "src/framework/loader/atlas_enum.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_scene_game {

void btn_boss_battle::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, img_text_.get(), "img_text");
  u.check_null(TAG, txt_time_.get(), "txt_time");
  u.check_null(TAG, tween_twinkle_.get(), "tween_twinkle");
  // Any value below 1 means no cooltime to set_time, so the button starts out blinking with the
  // time hidden until refresh supplies the real remainder.
  set_time(-1.0f);
  add_event();
}

bool btn_boss_battle::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_stage::stage_mgr::instance().event_boss_try_cooltime_refresh.add(this, &btn_boss_battle::onTryCooltimeRefresh);
  return true;
}

bool btn_boss_battle::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_stage::stage_mgr::instance().event_boss_try_cooltime_refresh.remove(this, &btn_boss_battle::onTryCooltimeRefresh);
  return true;
}

bool btn_boss_battle::refresh() {
  const auto& place = ns_stage::stage_info_mgr::instance();
  const int lv = place.current_lv(), chapter = place.current_chapter(), stage = place.current_stage();
  if (lv <= 0 || chapter <= 0 || stage <= 0) return false;
  // The results of the two picture setters are ignored on purpose of flow: a missing sprite leaves
  // the old one in place, while the time and the tap guard are still updated.
  set_pic(lv, chapter, stage);
  set_img_text(lv, chapter, stage);
  set_time(ns_stage::stage_mgr::instance().try_cooltime_remain_sec());
  did_click_ = false;
  return true;
}

bool btn_boss_battle::set_pic(int in_lv, int in_chapter, int in_stage) {
  if (in_lv <= 0 || in_chapter <= 0 || in_stage <= 0 || !img_pic_) return false;
  // Asks for the monster of the last wave, whatever wave is being fought now, since that is the
  // wave shown_on this button.
  const auto index = ns_stage::stage_mgr::instance().get_monster_index(in_lv, in_chapter, in_stage,
                                                                      ns_stage::stage_enum::MAX_WAVE);
  auto pic = ns_unit::monster::monster_mgr::instance().get_pic(index);
  if (!pic) return false;
  img_pic_->set_sprite(pic);
  return true;
}

bool btn_boss_battle::set_img_text(int in_lv, int in_chapter, int in_stage) {
  if (in_lv <= 0 || in_chapter <= 0 || in_stage <= 0 || !img_text_) return false;
  using stage_type = ns_stage::stage_enum::stage_type;
  const stage_type type = ns_stage::stage_mgr::instance().get_stage_type(in_lv, in_chapter, in_stage,
                                                                         ns_stage::stage_enum::MAX_WAVE);
  // A stage type other than BOSS or VORUN has no caption sprite; the method then returns false and
  // the image keeps what it showed before.
  const char* name = type == stage_type::BOSS ? "object-boss_text" : type == stage_type::VORUN ? "object-vorun_text" : nullptr;
  if (!name) return false;
  auto sprite = ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME, name);
  if (!sprite) return false;
  img_text_->set_sprite(sprite);
  // Must come after set_sprite, because the native size is taken from the sprite currently
  // assigned.
  img_text_->set_native_size();
  return true;
}

bool btn_boss_battle::set_time(float in_sec) {
  if (!txt_time_) return false;
  const util_mgr& u = util_mgr::instance();
  // The limit matches the whole-second display: 0.9 would be cut to 0, so it counts as finished
  // and starts the blink, while 1.0 shows as 1 and 3.7 as 3.
  if (in_sec < 1.0f) {
    twinkle_start();
    u.set_visible_obj(txt_time_.get(), false);
    return true;
  }
  txt_time_->set_text(ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(in_sec)));
  u.set_visible_obj(txt_time_.get(), true);
  twinkle_reset();
  return true;
}

bool btn_boss_battle::twinkle_start() {
  // set_time can arrive here repeatedly while the remainder is below 1; a blink already playing is
  // left alone instead of being started afresh.
  if (!tween_twinkle_ || tween_twinkle_->is_playing()) return false;
  return tween_twinkle_->start(nullptr);
}

void btn_boss_battle::twinkle_stop() {
  if (tween_twinkle_) tween_twinkle_->stop();
}

// Stops the blink before restoring full alpha, so a playing tween cannot overwrite the value and
// the button does not stay half faded during the cooltime.
void btn_boss_battle::twinkle_reset() {
  twinkle_stop();
  if (img_btn_) util_mgr::instance().set_alpha_ui(img_btn_.get(), 1.0f);
}

void btn_boss_battle::onClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // A refused start leaves did_click_ false, so the player can tap again, and the quest counter
  // does not move.
  if (!ns_stage::stage_mgr::instance().boss_battle_start()) return;
  did_click_ = true;
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::BOSS_BATTLE, 1);
}

void btn_boss_battle::onTryCooltimeRefresh(float in_sec) {
  // Updates are dropped while the button is inactive; refresh later fetches the current remainder
  // from stage_mgr itself.
  if (!is_active_and_enabled()) return;
  set_time(in_sec);
}

}  // namespace ns_scene_game
