/*
 * Carries one effect from waking through showing to its end. awake builds the model wrapper, takes
 * the rectangle and listens to the model; show starts "normal", and onComplete turns the end of
 * that animation into event_complete. The animation calls return false when there is no model.
 */
#include "src/model/battle/objects/effect/ui/effect_abstract.h"

#include "src/framework/core/util_mgr.h"

namespace ns_effect {

void effect_abstract::awake() {
  const util_mgr& util = util_mgr::instance();
  util.check_null(TAG, model_obj_.get(), "model_obj");
  util.check_null(TAG, rect_collider_.get(), "rect_collider");
  // A template without a model shows nothing and never completes.
  init_model();
  set_rect();
  // Comes after init_model, because add_event subscribes to the model that init_model creates. In
  // the other order no completion would reach onComplete.
  add_event();
}

bool effect_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (model()) model()->event_complete.add(this, &effect_abstract::onComplete);
  return true;
}

bool effect_abstract::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (model()) model()->event_complete.remove(this, &effect_abstract::onComplete);
  return true;
}

void effect_abstract::dispose() {
  ComponentCustomCallback::dispose();
  box_.dispose();
  type_ = effect_enum::type::NONE;
  event_complete.clear();
}

bool effect_abstract::show(bool in_is_loop) {
  is_loop_ = in_is_loop;
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  if (!model()) return true;
  // hide pauses the model, so an effect coming back from the pool would stay frozen without this.
  resume_ani();
  play_ani(ANI_NORMAL, in_is_loop);
  return true;
}

bool effect_abstract::hide() {
  stop_ani();
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  return true;
}

bool effect_abstract::play_ani(std::string_view in_name, bool in_is_loop) {
  return model() && model()->play(in_name, in_is_loop, true, true);
}

bool effect_abstract::resume_ani() { return model() && model()->resume(); }

bool effect_abstract::stop_ani() { return model() && model()->pause(); }

void effect_abstract::onComplete(const std::string& in_ani_name) {
  // A looping effect never ends by itself.
  if (is_loop_ || in_ani_name.empty()) return;
  if (in_ani_name == ANI_NORMAL) {
    // Made invisible before the event is raised, so a listener that shows the effect again at once
    // does not have it hidden afterwards.
    util_mgr::instance().set_visible_obj(&game_obj(), false);
    dispatch_complete();
    return;
  }
  // A template that starts with another animation ends after one "normal".
  play_ani(ANI_NORMAL, false);
}

}  // namespace ns_effect
