/*
 * Takes a tutorial from a start request to event_end. start raises event_tutorial_ui_init, and the
 * presentation answers through init_tutorial_ui_complete, which makes the script and runs step 0.
 * After that show, or next_step by way of the timer, reaches set_step, and a refused step leads to
 * end. current_index_ decides whether something counts as playing; it stays NONE while the screen
 * is awaited, and only current_state_ tells that phase apart.
 */
#include "src/features/tutorial/tutorial_mgr.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/features/tutorial/tutorial_info_mgr.h"
#include "src/framework/core/util_rect_transform.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_tutorial {

tutorial_mgr& tutorial_mgr::instance() {
  static tutorial_mgr mgr;
  return mgr;
}

void tutorial_mgr::reset_for_test() {
  // The script is disposed without its end being called and event_end is not raised, so a reset
  // does not pass for a finished tutorial.
  if (tuto_type_) tuto_type_->dispose();
  tuto_type_.reset();
  init();
  current_state_ = state::NONE;
  current_index_ = tutorial_enum::index::NONE;
  prev_index_ = tutorial_enum::index::NONE;
  current_step_ = -1;
  cinema_intro_camera_pos_x_ = 0.0f;
  clear_events();
}

void tutorial_mgr::clear_events() {
  event_tutorial_ui_init.clear();
  event_tutorial_ui_reset.clear();
  event_state_change.clear();
  event_end.clear();
  event_start_check.clear();
  event_mask_set.clear();
  event_mask_touch_enable.clear();
  event_talk_show.clear();
  event_msg_show.clear();
  event_guide_show.clear();
  event_field_fall.clear();
  event_field_fall_play.clear();
  event_field_shake.clear();
}

void tutorial_mgr::set_pause_using_tuto(bool in_value) const {
  game_info_mgr::instance().set_is_pause_but_time_passed(in_value);
}

bool tutorial_mgr::start(tutorial_enum::index in_index, bool in_is_force) {
  if (is_playing_any()) return false;
  if (in_index == tutorial_enum::index::NONE ||
      (!in_is_force && tutorial_info_mgr::instance().is_exist(in_index))) {
    // From state NONE this still raises event_end, with NONE as the index; once the state is END
    // it does nothing.
    end(false);
    return false;
  }
  // Must come before the dispatch. A listener may call init_tutorial_ui_complete inside the raise,
  // and its PLAYING would be overwritten by a later assignment. It also replaces an END left by
  // the previous tutorial, with which the end below would return early and leave the scenes
  // paused.
  current_state_ = state::INIT_ING;
  set_pause_using_tuto(true);
  battle_mgr::instance().set_is_sleep_mode(false);
  if (dispatch_init_tutorial_ui(in_index, in_is_force)) return true;
  // Nobody makes the tutorial's screen: end it here, or the battle scenes would stay paused.
  end(false);
  return false;
}

bool tutorial_mgr::init_tutorial_ui_complete(tutorial_enum::index in_index, bool in_is_force) {
  if (is_playing_any()) return false;
  if (in_index == tutorial_enum::index::NONE ||
      (!in_is_force && tutorial_info_mgr::instance().is_exist(in_index))) {
    end(false);
    return false;
  }
  if (!init_tuto_type(in_index)) {
    // current_index_ is not set yet, so event_end reports NONE here and not in_index.
    end(false);
    return false;
  }
  // Index and state are set before step 0 runs, so a script that asks the manager finds itself
  // playing, and a refused first step makes end report this index.
  current_index_ = in_index;
  current_state_ = state::PLAYING;
  current_step_ = -1;
  if (!set_step(0, std::nullopt)) {
    end(false);
    return false;
  }
  return true;
}

bool tutorial_mgr::init_tuto_type(tutorial_enum::index in_index) {
  if (tuto_type_) tuto_type_->dispose();
  tuto_type_.reset();
  if (!factory_) return false;
  tuto_type_ = factory_->make(in_index);
  return tuto_type_ != nullptr;
}

bool tutorial_mgr::end(bool in_is_skip) {
  // Keeps a second call for the same run from raising event_end again; the next start leaves END
  // by setting INIT_ING.
  if (current_state_ == state::END) return false;
  // The talk icon over a speaking unit goes with the tutorial; a pending step advance is dropped.
  ns_effect::effect_mgr::instance().dispatch_remove(ns_effect::effect_enum::type::TALK_ICON);
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(TIMER_TYPE);
  set_pause_using_tuto(false);
  // The script hears of its end while current_index_ still names it; the index is cleared and the
  // script destroyed only afterwards.
  if (tuto_type_) tuto_type_->end(in_is_skip);
  current_step_ = -1;
  prev_index_ = current_index_;
  current_state_ = state::END;
  current_index_ = tutorial_enum::index::NONE;
  if (tuto_type_) tuto_type_->dispose();
  tuto_type_.reset();
  // Raised last, when the state is END and nothing counts as playing, so a listener can start the
  // next tutorial from here.
  event_end.raise(prev_index_, in_is_skip);
  return true;
}

// With CARD_FREE running, a list of SOLDIER_BUY gives false and a list of NONE gives true. An
// empty list gives false, and with nothing running so does every list.
bool tutorial_mgr::is_playing(const std::vector<tutorial_enum::index>& in_indices) const {
  if (current_index_ == tutorial_enum::index::NONE) return false;
  for (tutorial_enum::index i : in_indices) {
    if (i == tutorial_enum::index::NONE || i == current_index_) return true;
  }
  return false;
}

bool tutorial_mgr::is_playing_goods_hide() const { return is_playing({tutorial_enum::index::CARD_FREE}); }

bool tutorial_mgr::skip_confirm() {
  if (!is_playing_any()) return false;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  game_info_mgr& info = game_info_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::index::COMMON_POPUP)) {
    // The question (or another common popup) is open already: the back key closes it.
    info.set_is_pause(false);
    return popups.hide(ns_popup::popup_enum::index::COMMON_POPUP, true);
  }
  const lang_mgr& lang = lang_mgr::instance();
  std::string text;
  if (current_index_ == tutorial_enum::index::SOLDIER_BUY) {
    text = lang.get_text("TUTO_SKIP_CONFIRM_SOLDIER_BUY") + "\n\n" + lang.get_text("SKIP_CONFIRM");
  } else if (current_index_ == tutorial_enum::index::HERO_PICK) {
    text = lang.get_text("TUTO_SKIP_CONFIRM_HERO_PICK") + "\n\n" + lang.get_text("SKIP_CONFIRM");
  } else {
    text = lang.get_text("SKIP_CONFIRM");
  }
  // Both answers lift this pause: onSkipOk then ends the tutorial, onSkipCancel leaves it at its
  // current step.
  info.set_is_pause(true);
  return popups.show_common_popup(
      lang.get_text("TUTO"), text, [this](const logic::enums::obj_list& l) { onSkipOk(l); }, nullptr,
      [this](const logic::enums::obj_list& l) { onSkipCancel(l); }, nullptr, true, false);
}

void tutorial_mgr::onSkipOk(const logic::enums::obj_list&) {
  // end does not undo this pause, since it only clears the one set through set_pause_using_tuto.
  game_info_mgr::instance().set_is_pause(false);
  end(true);
}

void tutorial_mgr::onSkipCancel(const logic::enums::obj_list&) { game_info_mgr::instance().set_is_pause(false); }

bool tutorial_mgr::show(int in_step, const step_data& in_data) {
  if (in_step < 0 || !tuto_type_) return false;
  // Listing the current index makes the check pass for whichever tutorial runs. A call at the
  // wrong time just returns false; only a refused step goes on to end.
  if (!is_playing({current_index_}) || current_state_ != state::PLAYING) return false;
  if (set_step(in_step, in_data)) return true;
  end(false);
  return false;
}

bool tutorial_mgr::set_step(int in_step, const step_data& in_data) {
  // An out-of-range step is turned down before anything changes, so current_step_ and the screen
  // stay as they are.
  if (!tuto_type_ || in_step < 0 || in_step >= tuto_type_->step_end()) return false;
  current_step_ = in_step;
  // The reset comes before the script runs, because raised later it would clear what the new step
  // has just shown.
  event_tutorial_ui_reset.raise();
  ns_effect::effect_mgr::instance().dispatch_remove(ns_effect::effect_enum::type::TALK_ICON);
  return tuto_type_->set_step(in_step, in_data);
}

bool tutorial_mgr::next_step(float in_delay_sec, const step_data& in_data) {
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // A waiting advance is carried out, not replaced. At step 0, next_step(1.0f) followed by
  // next_step(0.5f) runs step 1 at once and step 2 half a second later.
  t->complete_force(TIMER_TYPE);
  const float delay = std::max(in_delay_sec, 0.0f);
  // in_data is captured by value, because the caller's object may be gone when the timer fires.
  return t->start_using_sec(
      TIMER_TYPE, delay, true, [this, in_data](const logic::enums::obj_list&) { next_step_internal(in_data); },
      nullptr, true);
}

bool tutorial_mgr::next_step_internal(const step_data& in_data) {
  // next_step does not check that a tutorial plays, so an advance queued without one is dropped
  // here.
  if (current_state_ != state::PLAYING || !is_playing({current_index_})) return false;
  // This is also how a script finishes normally: with step_end() at 4 and step 3 current,
  // set_step(4) is refused and end(false) follows.
  if (set_step(current_step_ + 1, in_data)) return true;
  end(false);
  return false;
}

bool tutorial_mgr::next_step_if_playing(const std::vector<tutorial_enum::index>& in_indices) {
  return next_step_if_playing(0.01f, in_indices);
}

bool tutorial_mgr::next_step_if_playing(float in_delay_sec, const std::vector<tutorial_enum::index>& in_indices) {
  for (tutorial_enum::index i : in_indices) {
    // Returns at the first match, so several matching entries still queue a single advance.
    if (is_playing({i})) return next_step(in_delay_sec, std::nullopt);
  }
  return false;
}

bool tutorial_mgr::next_step_using_obj(engine::game_object* in_obj, float in_offset) {
  if (in_offset == 0.0f) return next_step_using_obj(in_obj, 0.0f, 0.0f, 0.0f, 0.0f);
  return next_step_using_obj(in_obj, in_offset, in_offset, -2.0f * in_offset, -2.0f * in_offset);
}

bool tutorial_mgr::next_step_using_obj(engine::game_object* in_obj, float in_offset_x, float in_offset_y,
                                       float in_offset_w, float in_offset_h) {
  if (!in_obj) return false;
  return next_step_using_obj(in_obj->get_component<engine::ui::rect_transform>(), in_offset_x, in_offset_y,
                             in_offset_w, in_offset_h);
}

bool tutorial_mgr::next_step_using_obj(engine::ui::rect_transform* in_rect_transform, float in_offset_x,
                                       float in_offset_y, float in_offset_w, float in_offset_h) {
  if (!in_rect_transform || !in_rect_transform->game_obj().active_in_hierarchy()) return false;
  util_rect_transform& rects = util_rect_transform::instance();
  const engine::vec2 pos =
      rects.calc_pos_using_root(in_rect_transform, 0.0f, 1.0f, util_rect_transform::ANCHOR_PRESET::LEFT_TOP);
  const engine::vec2 size = rects.calc_size(in_rect_transform);
  // pos.y is negative below the top edge, so subtracting it gives a y that grows downwards. For
  // pos (50, -30), size 200 by 100 and a single offset of 10, the rectangle is x 60, y 40, width
  // 180, height 80.
  return next_step(0.01f, ns_rect::rect_xy(pos.x + in_offset_x, in_offset_y - pos.y, size.x + in_offset_w,
                                           size.y + in_offset_h));
}

// start relies on this result: false means that no listener is there to make the screen.
bool tutorial_mgr::dispatch_init_tutorial_ui(tutorial_enum::index in_index, bool in_is_force) const {
  return event_tutorial_ui_init.raise(in_index, in_is_force);
}
bool tutorial_mgr::dispatch_tutorial_ui_reset() const { return event_tutorial_ui_reset.raise(); }
bool tutorial_mgr::dispatch_state_change(tutorial_enum::state in_state, const step_data& in_info) const {
  return event_state_change.raise(in_state, in_info);
}
// Only raises the event; the running tutorial, its script and the pause are left alone, unlike in
// end.
bool tutorial_mgr::dispatch_end(tutorial_enum::index in_index, bool in_is_skip) const {
  return event_end.raise(in_index, in_is_skip);
}
bool tutorial_mgr::dispatch_start_check() const { return event_start_check.raise(); }
bool tutorial_mgr::dispatch_mask_set(const mask_def& in_mask) const { return event_mask_set.raise(in_mask); }
bool tutorial_mgr::dispatch_mask_touch_event_set(bool in_is_enable) const {
  return event_mask_touch_enable.raise(in_is_enable);
}
bool tutorial_mgr::dispatch_talk_show(const talk_def& in_talk) const {
  if (in_talk.text.empty()) return false;
  return event_talk_show.raise(in_talk);
}
bool tutorial_mgr::dispatch_msg_show(const std::string& in_text) const {
  if (in_text.empty()) return false;
  return event_msg_show.raise(in_text);
}
bool tutorial_mgr::dispatch_guide_show(float in_x, float in_y) const { return event_guide_show.raise(in_x, in_y); }
bool tutorial_mgr::dispatch_field_fall(int in_index) const { return event_field_fall.raise(in_index); }
bool tutorial_mgr::dispatch_field_fall_play(bool in_is_play) const {
  return event_field_fall_play.raise(in_is_play);
}
bool tutorial_mgr::dispatch_field_shake(float in_amount) const { return event_field_shake.raise(in_amount); }

}  // namespace ns_tutorial
