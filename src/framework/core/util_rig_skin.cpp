/*
 * Changes a slot's attachment on a rig animation by checking the animation and passing its
 * skeleton to util_rig.
 */
#include "src/framework/core/util_rig_skin.h"

#include "engine/rig/rig_animation.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_rig.h"

util_rig_skin& util_rig_skin::instance() {
  static util_rig_skin inst;
  return inst;
}

bool util_rig_skin::change(engine::rig_animation* in_ani, std::string_view in_slot_name,
                           std::string_view in_attachment_name) const {
  // Returns before util_rig is reached, which would log an error for an empty slot name.
  if (in_slot_name.empty()) return false;
  if (!in_ani || !in_ani->alive()) {
    log_mgr::instance().log_error(TAG, "change error. ani null");
    return false;
  }
  // The skeleton is not checked here; util_rig logs a null one under its own tag.
  return util_rig::instance().set_attachment(in_ani->skeleton(), in_slot_name, in_attachment_name);
}

bool util_rig_skin::change(engine::rig_skeleton*, const engine::sprite*, const engine::material*) const {
  return false;
}
