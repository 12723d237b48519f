/*
 * Counts each effect the base class applies and clears its applied flag afterwards, so the next
 * call can apply another.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_dragons_claw.h"

namespace ns_skill_obj {

bool skill_obj_dragons_claw::reset() {
  if (!skill_obj_mono_rig_each::reset()) return false;
  count_ = 0;
  return true;
}

bool skill_obj_dragons_claw::do_effect() {
  if (count_ >= MAX_COUNT) return false;
  if (!skill_obj_mono_rig_each::do_effect()) return false;
  ++count_;
  reset_did_do_effect();
  return true;
}

}  // namespace ns_skill_obj
