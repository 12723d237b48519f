/*
 * Runs the clock of a skill object and guards its two one-time moments, effect and completion, by
 * a flag each; the frame step, the animation's callbacks and outside callers all pass through
 * these flags.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_mono.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

bool skill_obj_mono::init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
                          std::shared_ptr<const skill_obj_info> in_info, int in_target_index) {
  if (!skill_obj_abstract::init(std::move(in_skill_data), std::move(in_data), std::move(in_info), in_target_index)) {
    return false;
  }
  // The answer is not checked, because this class's own version returns false; only objects tied
  // to one target override it.
  set_target_index(in_target_index);
  return true;
}

void skill_obj_mono::update() {
  if (did_do_effect_ || game_info_mgr::instance().is_pause()) return;
  play_time_ += game_mgr::instance().time_elapsed();
  // Effect before completion, as one long step can pass both times. With times 0.3 and 0.5, a step
  // from 0.28 to 0.6 does both in this call.
  check_do_effect();
  check_complete();
}

bool skill_obj_mono::check_do_effect() {
  if (did_do_effect_ || !skill_obj_info_ || play_time_ < skill_obj_info_->effect_time()) return false;
  do_effect();
  return true;
}

bool skill_obj_mono::check_complete() {
  if (did_complete_ || !skill_obj_info_ || play_time_ < skill_obj_info_->complete_time()) return false;
  do_effect();
  // do_effect is virtual and reaches other code, so completion is checked again to keep it from
  // being announced twice.
  if (did_complete_) return false;
  return mark_complete();
}

bool skill_obj_mono::do_effect() {
  if (did_do_effect_ || did_complete_) return false;
  // Set before the call, so a nested call is refused; it stays set even if the manager answers
  // false.
  did_do_effect_ = true;
  return skill_obj_mgr::instance().do_effect(skill_obj_data_, true);
}

bool skill_obj_mono::complete() {
  if (did_complete_) return false;
  return mark_complete();
}

bool skill_obj_mono::mark_complete() {
  // Set before the event goes out, so a listener that calls complete gets false. Callers must have
  // checked the flag themselves.
  did_complete_ = true;
  return skill_obj_mgr::instance().dispatch_skill_obj_complete(this);
}

bool skill_obj_mono::reset() {
  reset_did();
  refresh_pos();
  play_time_ = 0.0f;
  return true;
}

bool skill_obj_mono::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool skill_obj_mono::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool skill_obj_mono::shake() const {
  if (!skill_obj_info_) return false;
  return ns_camera::camera_mgr::instance().shake(skill_obj_info_->shake_amount(), skill_obj_info_->shake_time());
}

void skill_obj_mono::dispose() {
  ComponentCustomCallback::dispose();
  skill_data_.reset();
  skill_obj_data_.reset();
  skill_obj_info_.reset();
}

}  // namespace ns_skill_obj
