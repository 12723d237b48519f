/*
 * Draws what the tutorial manager's events ask for. awake checks the widgets, subscribes and
 * resets, so it relies on set_widgets having run. After that the mask, talk, message and guide
 * handlers each change their own part of the screen, and a talk, message or arrow once shown stays
 * until onReset hides it. current_mask_alpha_ carries over from one mask request to the next and
 * through a reset.
 */
#include "src/features/tutorial/ui/tutorial_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/tween/tween_move.h"

namespace ns_tutorial {

void tutorial_ui::set_widgets(const widgets& in_widgets) {
  mask_ = in_widgets.mask;
  img_arrow_ = in_widgets.img_arrow;
  btn_skip_ = in_widgets.btn_skip;
  txt_msg_ = in_widgets.txt_msg;
  talk_left_ = in_widgets.talk_left;
  talk_right_ = in_widgets.talk_right;
}

void tutorial_ui::awake() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, mask_.get(), "mask");
  util.check_null(TAG, img_arrow_.get(), "img_arrow");
  util.check_null(TAG, btn_skip_.get(), "btn_skip");
  util.check_null(TAG, txt_msg_.get(), "txt_msg");
  util.check_null(TAG, talk_left_.get(), "talk_left");
  util.check_null(TAG, talk_right_.get(), "talk_right");
  add_event();
  reset();
}

bool tutorial_ui::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.event_tutorial_ui_reset.add(this, &tutorial_ui::onReset);
  mgr.event_mask_set.add(this, &tutorial_ui::onMaskSet);
  mgr.event_mask_touch_enable.add(this, &tutorial_ui::onMaskTouchEnable);
  mgr.event_talk_show.add(this, &tutorial_ui::onTalkShow);
  mgr.event_msg_show.add(this, &tutorial_ui::onMsgShow);
  mgr.event_guide_show.add(this, &tutorial_ui::onGuideShow);
  return true;
}

bool tutorial_ui::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  mgr.event_tutorial_ui_reset.remove(this, &tutorial_ui::onReset);
  mgr.event_mask_set.remove(this, &tutorial_ui::onMaskSet);
  mgr.event_mask_touch_enable.remove(this, &tutorial_ui::onMaskTouchEnable);
  mgr.event_talk_show.remove(this, &tutorial_ui::onTalkShow);
  mgr.event_msg_show.remove(this, &tutorial_ui::onMsgShow);
  mgr.event_guide_show.remove(this, &tutorial_ui::onGuideShow);
  return true;
}

bool tutorial_ui::reset() {
  if (mask_) mask_->set_is_touch_enable(false);
  // Four zeros mean no hole, so the mask covers the whole canvas. The alpha passed is the current
  // one, so current_mask_alpha_ stays as it was.
  onMaskSet({0.0f, 0.0f, 0.0f, 0.0f, current_mask_alpha_, -1.0f, -1.0f});
  set_visible_obj(img_arrow_.get(), false);
  set_visible_obj(txt_msg_.get(), false);
  set_visible_obj(talk_left_.get(), false);
  set_visible_obj(talk_right_.get(), false);
  set_visible_obj(btn_skip_.get(), true);
  return true;
}

bool tutorial_ui::set_talk(talk* in_talk, const talk_def& in_def) {
  if (!in_talk) return false;
  set_visible_obj(in_talk, true);
  in_talk->set_desc(in_def.text);
  in_talk->set_name(in_def.name);
  // Without a picture this changes nothing, so the box keeps the portrait it had from an earlier
  // talk.
  in_talk->set_pic(in_def.picture);
  return true;
}

bool tutorial_ui::set_msg(const std::string& in_text) {
  // Empty text leaves the message line as it is, shown or hidden; it does not clear it.
  if (in_text.empty()) return false;
  set_visible_obj(txt_msg_.get(), true);
  if (txt_msg_) txt_msg_->set_text(in_text);
  return true;
}

bool tutorial_ui::reset_mask() {
  if (!mask_) return false;
  mask_->reset();
  // With the mask's object off nothing is dimmed; the next onMaskSet switches it on again.
  mask_->game_obj().set_active(false);
  return true;
}

bool tutorial_ui::set_visible_obj(engine::component* in_component, bool in_visible) {
  if (!in_component) return false;
  in_component->game_obj().set_active(in_visible);
  return true;
}

void tutorial_ui::onMaskSet(const mask_def& in_mask) {
  if (!mask_) return;
  // For the from alpha 0 or less means the current alpha, but for the to alpha only a negative
  // value does, so 0 is a real target. With 0.7 current, from 0 and to 0 fade from 0.7 to 0, while
  // from 0 and to -1 stay at 0.7. Both are worked out before current_mask_alpha_ is overwritten.
  const float from = std::clamp(in_mask.from_alpha <= 0.0f ? current_mask_alpha_ : in_mask.from_alpha, 0.0f, 1.0f);
  const float to = std::clamp(in_mask.to_alpha < 0.0f ? current_mask_alpha_ : in_mask.to_alpha, 0.0f, 1.0f);
  // Holds the end alpha at once, even while the fade runs, so a request that arrives in mid-fade
  // starts from this value and not from what is on screen.
  current_mask_alpha_ = to;
  mask_->game_obj().set_active(true);
  mask_def resolved = in_mask;
  resolved.from_alpha = from;
  resolved.to_alpha = to;
  mask_->set_info(resolved);
}

void tutorial_ui::onMaskTouchEnable(bool in_is_enable) {
  if (mask_) mask_->set_is_touch_enable(in_is_enable);
}

// A direction other than these two shows nothing. Showing one side leaves the other alone, so both
// boxes can be visible together.
void tutorial_ui::onTalkShow(const talk_def& in_talk) {
  if (in_talk.dir == tutorial_enum::msg_dir::RIGHT) {
    set_talk(talk_right_.get(), in_talk);
  } else if (in_talk.dir == tutorial_enum::msg_dir::LEFT) {
    set_talk(talk_left_.get(), in_talk);
  }
}

void tutorial_ui::onGuideShow(float in_x, float in_y) {
  engine::ui::image* arrow = img_arrow_.get();
  if (!arrow) return;
  auto* rt = arrow->game_obj().get_component<engine::ui::rect_transform>();
  if (!rt) return;
  rt->set_anchored_position({in_x, in_y});
  arrow->game_obj().set_active(true);
  if (auto* move = arrow->game_obj().get_component<ns_tween::tween_move>()) {
    // Bob in place: up and back from where it now stands.
    engine::vec3 target = arrow->game_obj().transform().position();
    // The position was read after the anchored move, so the target lies above the new place and
    // not the old one.
    target.y += 0.2f;
    move->set_pos(target);
    // Stopped first, so that a bob still running from an earlier guide starts over with the new
    // target.
    move->stop_tween();
    move->start_tween();
  }
}

void tutorial_ui::onSkipClick() { tutorial_mgr::instance().skip_confirm(); }

}  // namespace ns_tutorial
