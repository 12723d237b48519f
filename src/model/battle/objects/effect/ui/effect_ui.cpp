/*
 * Drives a skeletal effect through a routine started on the first enable: it checks the graphic
 * once a frame, wraps it in a model, then calls show or hide by the auto-use flag. Showing plays
 * one animation, whose completion event comes back here to hide the object. Show and hide both
 * refuse until init_model has created the wrapper.
 */
#include "src/model/battle/objects/effect/ui/effect_ui.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

void effect_ui::awake() { util_mgr::instance().check_null(TAG, model_obj_.get(), "model_obj"); }

void effect_ui::on_enable() {
  // A routine can only start once the component is enabled; it runs once per object.
  if (did_start_init_) return;
  // Set before the start, so a later enable cannot launch a second routine.
  did_start_init_ = true;
  start_routine(init_internal());
}

void effect_ui::on_destroy() {
  if (model_) model_->dispose();
}

bool effect_ui::is_model_valid() const {
  const engine::rig_graphic* g = model_obj_.get();
  return g && g->state() && g->data();
}

engine::routine effect_ui::init_internal() {
  int count = 0;
  while (!is_model_valid()) {
    ++count;
    // Failed checks 1 to 100 each wait one frame; the 101st failure leaves the loop.
    if (count > INIT_TRY_MAX) break;
    co_await engine::next_frame{};
  }
  util_mgr::instance().check_null(TAG, model_obj_.get(), "model_obj");
  init_model();
  if (auto_use_) {
    show();
  } else {
    hide();
  }
}

bool effect_ui::init_model() {
  if (!is_model_valid()) return false;
  model_ = std::make_unique<ns_model::model_rig_ui>();
  if (!model_->init(model_obj_.get())) return false;
  model_->event_complete.add(this, &effect_ui::onAniComplete);
  model_->set_raycast_target(false);
  return true;
}

bool effect_ui::show() {
  if (!model_) return false;
  const float speed = game_info_mgr::instance().game_speed();
  // Written as a negation so that a NaN speed is refused too, along with zero and negatives,
  // before the division below.
  if (!(speed > 0.0f)) return false;
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  // Game speed 2 gives 0.5 here, and 0.5 gives 2.
  model_->set_speed(1.0f / speed);
  model_->play(ANI_NAME_NORMAL, false);
  return true;
}

bool effect_ui::hide() {
  if (!model_) return false;
  model_->stop();
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  return true;
}

void effect_ui::onAniComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_NAME_NORMAL) hide();
}

}  // namespace ns_effect
