/*
 * Runs the button that starts berserker mode by hand. It is hidden while the mode is automatic;
 * otherwise refresh shows it, dimmed and still, or bright and animated when a start is possible.
 * add_event and remove_event hook and unhook the automatic setting, the gauge and the mode state
 * as a matched set.
 */
#include "src/model/battle/scene_game/ui/btn_berserker.h"

#include "engine/core/game_object.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

namespace ns_scene_game {

void btn_berserker::awake() {
  util_mgr::instance().check_null(TAG, img_pic_.get(), "img_pic");
  add_event();
  refresh();
}

bool btn_berserker::add_event() {
  // When the base reports false, no handler is added, which keeps this step tied to the base's own
  // registration.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_berserker_mode_auto_refresh.add(this, &btn_berserker::onRefreshEvent);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.add(this, &btn_berserker::onGaugeRefresh);
  berserker.event_berserker_mode_state_refresh.add(this, &btn_berserker::onStateRefresh);
  return true;
}

bool btn_berserker::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  // Each removal names the same object and method as its add; a handler left behind would stay
  // registered with a manager that can outlive this button.
  game_event_mgr::instance().event_berserker_mode_auto_refresh.remove(this, &btn_berserker::onRefreshEvent);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.remove(this, &btn_berserker::onGaugeRefresh);
  berserker.event_berserker_mode_state_refresh.remove(this, &btn_berserker::onStateRefresh);
  return true;
}

bool btn_berserker::refresh() {
  if (game_info_mgr::instance().is_berserker_mode_auto()) {
    hide();
    return true;
  }
  set_pic();
  show();
  const auto& timer = ns_berserker::berserker_cooltime_mgr::get_instance(team_type::MY_TEAM);
  // Ready needs both conditions: a full gauge while berserker is still running leaves the button
  // dimmed, and so does a gauge that is not full.
  if (timer.is_berserker_ing() || !timer.is_gauge_full()) {
    stop_tween();
    set_alpha(ALPHA_DIM);
  } else {
    start_tween();
    set_alpha(1.0f);
  }
  return true;
}

bool btn_berserker::set_pic() {
  if (!img_pic_) return false;
  const auto index = ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(
      team_type::MY_TEAM, ns_scene::scene_enum::index::NONE, -1);
  auto sprite = ns_berserker::berserker_mgr::instance().get_btn_sprite(index);
  // Without a sprite only the picture is hidden, not the button; a later refresh that finds one
  // makes it visible again.
  if (!sprite) return util_mgr::instance().set_visible_obj(img_pic_.get(), false);
  img_pic_->set_sprite(sprite);
  return util_mgr::instance().set_visible_obj(img_pic_.get(), true);
}

void btn_berserker::onClick() {
  // The setting is read again at the click, so in automatic mode neither the sound nor a start
  // follows.
  if (game_info_mgr::instance().is_berserker_mode_auto()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The gauge is not tested here: a click on the dimmed button still plays the sound and leaves
  // the decision to check_berserker_start.
  ns_berserker::berserker_mode_mgr::instance().check_berserker_start(team_type::MY_TEAM, false);
}

void btn_berserker::show() { game_obj().set_active(true); }
void btn_berserker::hide() { game_obj().set_active(false); }

bool btn_berserker::set_alpha(float in_value) { return img_ && util_mgr::instance().set_alpha_ui(img_.get(), in_value); }

void btn_berserker::start_tween() {
  // refresh can run many times while the button is ready; starting only when idle keeps the
  // animation from jumping back to its beginning.
  if (tween_ && !tween_->is_playing()) tween_->start(nullptr);
}

void btn_berserker::stop_tween() {
  if (tween_) tween_->stop();
}

}  // namespace ns_scene_game
