// ns_skill_obj::skill_obj_dragons_claw: DRAGONS_CLAW's per-target object: one play applies its
// target's share up to three times, on the animation's "skill" events or, once the effect time
// has passed, on the following frames.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_each.h"

namespace ns_skill_obj {

class skill_obj_dragons_claw : public skill_obj_mono_rig_each {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_dragons_claw";
  static constexpr int MAX_COUNT = 3;

  bool reset() override;
  bool do_effect() override;
  int count() const { return count_; }

 private:
  int count_ = -1;
};

}  // namespace ns_skill_obj
