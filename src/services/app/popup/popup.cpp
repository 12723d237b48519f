/*
 * Takes a popup from show to its destruction. show and hide set the state and the click guard,
 * stop the running fade and start the next one on the same tween component. The end of a fade, or
 * the lack of one, leads to show_complete or hide_internal. The guard did_click_ stops taps and
 * the close button, but hide does not test it, so code can close a popup in any state.
 */
#include "src/services/app/popup/popup.h"

#include <memory>

#include "engine/core/game_object.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_popup {

std::string popup::missing_params(const std::type_info& in_type) {
  return std::string(TAG) + ": set_info : the parameter list holds no " + util_mgr::type_name(in_type);
}

void popup::awake() {
  init();
  init_tween();
  add_event();
  reset();
}

void popup::on_destroy() { dispose(); }

// True just when a new component was added. One from set_tween or the template keeps its own
// settings; a new one is set to play once, when told to.
bool popup::init_tween() {
  if (tween_) return false;
  auto* t = game_obj().get_component<ns_tween::tween_alpha_ui_renderer>();
  if (t) {
    tween_ = t;
    return false;
  }
  t = game_obj().add_component<ns_tween::tween_alpha_ui_renderer>();
  if (!t) return false;
  t->set_is_auto_hide(false);
  t->set_is_ping_pong(false);
  t->set_is_auto_play(false);
  t->set_loop_count(1);
  tween_ = t;
  return true;
}

bool popup::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool popup::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

bool popup::set_type(popup_enum::index in_type) {
  type_ = in_type;
  return true;
}

bool popup::stop_tween() {
  if (!tween_) return false;
  return tween_->stop();
}

bool popup::start_fade(float in_src, float in_dest, bool in_is_show) {
  if (!tween_) return false;
  // The callback holds a copy of this pointer, so the check after start can see a fade that ended
  // inside it.
  auto ran = std::make_shared<bool>(false);
  engine::ref<popup> self(this);
  auto done = [self, in_is_show, ran]() {
    *ran = true;
    if (!self) return;
    if (in_is_show) {
      self->show_complete();
    } else {
      self->onHideTweenComplete();
    }
  };
  if (!tween_->start(TWEEN_DURATION, in_src, in_dest, done)) return false;
  // The first step runs inside start (a long frame may end the fade there); an inactive fade
  // component plays nothing, which counts as a fade that cannot start.
  return *ran || (tween_ && tween_->is_playing());
}

bool popup::show_tween() { return start_fade(0.0f, 1.0f, true); }

bool popup::hide_tween() { return start_fade(1.0f, 0.0f, false); }

bool popup::show(bool in_use_tween) {
  state_ = popup_enum::state::SHOWING;
  did_click_ = true;
  is_bg_click_ = false;
  stop_tween();
  if (!in_use_tween || game_info_mgr::instance().is_pause()) {
    show_complete();
    return true;
  }
  // Without a running fade no callback would clear the guard, and the popup would stay deaf to its
  // close requests.
  if (!show_tween()) did_click_ = false;
  return true;
}

void popup::show_complete() {
  state_ = popup_enum::state::NORMAL;
  did_click_ = false;
  // The fade works on the canvas groups: a fade-out cut short must not leave the popup dim.
  if (tween_) {
    tween_->refresh_render_list();
    tween_->set_alpha(1.0f);
  }
}

bool popup::hide(bool in_use_tween) {
  state_ = popup_enum::state::HIDING;
  did_click_ = true;
  stop_tween();
  // hide_tween also answers true for a fade that ended inside start, so hide_internal does not run
  // a second time here.
  if (!in_use_tween || game_info_mgr::instance().is_pause() || !hide_tween()) hide_internal();
  return true;
}

void popup::onHideTweenComplete() { hide_internal(); }

bool popup::hide_internal() {
  // remove_item answers false when the manager holds no live popup under this type, for example
  // while type_ is NONE; the popup then destroys its own object.
  if (!popup_mgr::instance().remove_item(type_) && alive()) game_obj().destroy();
  return true;
}

void popup::onCloseClick() {
  if (did_click_) return;
  // A tap on the background closes without the button sound.
  if (!is_bg_click_) ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void popup::on_pointer_click(engine::ui::pointer_event_data& e) {
  if (did_click_ || !hide_when_click_dark_layer_) return;
  if (e.press_position.x < 1.0f || e.press_position.y < 1.0f) return;
  engine::game_object* pressed = e.raw_pointer_press.get();
  // The press must have begun on the popup's own object: one that began on a child, such as the
  // window, does not close it.
  if (!pressed || pressed != e.current_object() || pressed != &game_obj()) return;
  is_bg_click_ = true;
  onCloseClick();
}

void popup::dispose() {
  if (disposed_) return;
  disposed_ = true;
  remove_event();
  stop_tween();
  type_ = popup_enum::index::NONE;
}

}  // namespace ns_popup
