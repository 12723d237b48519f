/*
 * Ties the object's effect and completion to its model's animation: init binds the model once and
 * listens to it, play starts it, and its events come back through onEvent and onComplete.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

bool skill_obj_mono_rig::init(std::shared_ptr<ns_skill::skill_data> in_skill_data,
                              std::shared_ptr<skill_obj_data> in_data, std::shared_ptr<const skill_obj_info> in_info,
                              int in_target_index) {
  if (!skill_obj_mono::init(std::move(in_skill_data), std::move(in_data), std::move(in_info), in_target_index)) {
    return false;
  }
  // A reused object comes through init again but keeps its model and box; only the anchor and the
  // listeners are renewed each time.
  if (!did_init_model_) {
    did_init_model_ = true;
    const util_mgr& util = util_mgr::instance();
    util.check_null(TAG, model_obj_.get(), "model_obj");
    util.check_null(TAG, rect_collider_.get(), "rect_collider");
    init_model();
    set_rect();
  }
  // Reads the stored row, because in_info was moved away in the call above. The anchor is laid out
  // on every init, as another row may name another one.
  reset_model_pos(skill_obj_info_->anchor());
  add_event();
  return true;
}

bool skill_obj_mono_rig::init_model() {
  if (model() || !model_obj_) return false;
  // Binding resets the model's render settings.
  return box_.init_model(model_obj_.get());
}

bool skill_obj_mono_rig::set_rect() {
  if (!rect_collider_) return false;
  const bool taken = box_.take_rect(rect_collider_.get());
  // Dropped whether or not the box was taken, so a second call returns false.
  rect_collider_ = nullptr;
  return taken;
}

bool skill_obj_mono_rig::reset_model_pos(ANCHOR_PRESET in_anchor) { return box_.reset_model_pos(in_anchor); }

bool skill_obj_mono_rig::add_event() {
  // When the base refuses, the model's events are left alone too, which keeps both sets of
  // listeners in step.
  if (!skill_obj_mono::add_event()) return false;
  if (model()) {
    model()->event_event.add(this, &skill_obj_mono_rig::onEvent);
    model()->event_complete.add(this, &skill_obj_mono_rig::onComplete);
  }
  return true;
}

bool skill_obj_mono_rig::remove_event() {
  if (!skill_obj_mono::remove_event()) return false;
  if (model()) {
    model()->event_event.remove(this, &skill_obj_mono_rig::onEvent);
    model()->event_complete.remove(this, &skill_obj_mono_rig::onComplete);
  }
  return true;
}

bool skill_obj_mono_rig::play() {
  if (!model()) return false;
  // Hiding pauses the model, so a reused object has to be resumed before it plays.
  model()->resume();
  ns_sound::sound_helper::instance().play_effect_skill(static_cast<int>(skill_index()));
  return model()->play(ANI_NORMAL, false, true, true);
}

bool skill_obj_mono_rig::hide() {
  if (!skill_obj_mono::hide()) return false;
  stop();
  return true;
}

bool skill_obj_mono_rig::stop() { return model() && model()->pause(); }

bool skill_obj_mono_rig::resume() { return model() && model()->resume(); }

bool skill_obj_mono_rig::set_flip(bool in_is_flip) { return model() && model()->set_flip(in_is_flip); }

void skill_obj_mono_rig::onEvent(const std::string& in_event_name, int in_value) {
  if (in_event_name.empty() || in_event_name != EVENT_SKILL) return;
  // A value of 1 clears the flag after a successful effect, so a further event can apply it again;
  // with 0 the flag stays set. If do_effect answers false, the flag is left as it is.
  if (do_effect() && in_value > 0) reset_did_do_effect();
}

void skill_obj_mono_rig::onComplete(const std::string& in_ani_name) {
  if (in_ani_name != ANI_NORMAL || did_complete_) return;
  mark_complete();
}

void skill_obj_mono_rig::dispose() {
  skill_obj_mono::dispose();
  // model() reads from the box, so it is released only after the base has finished.
  box_.dispose();
}

}  // namespace ns_skill_obj
