// ns_skill_obj::skill_obj_mono_rig_each: an animated object on one target (its position in the
// use's target list), placed at the row's point of the target's body; it applies that target's
// share of the effect. Only the object of the main target (position 0) shakes the camera, once
// per use.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_skill_obj {

class skill_obj_mono_rig_each : public skill_obj_mono_rig {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mono_rig_each";

  bool set_target_index(int in_target_index) override {
    target_index_ = in_target_index;
    return true;
  }
  // False without data, presentation row or target.
  bool refresh_pos() override;
  // False when applied already, completed, or without target.
  bool do_effect() override;
  // The target list's entry at the target index; null out of range or when it is gone.
  ns_unit::unit* get_target() const;

  int target_index() const { return target_index_; }
  bool is_main_target() const { return target_index_ == 0; }

 private:
  int target_index_ = -1;
};

}  // namespace ns_skill_obj
