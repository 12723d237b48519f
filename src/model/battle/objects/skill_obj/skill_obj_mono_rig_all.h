// ns_skill_obj::skill_obj_mono_rig_all: an animated object for all targets, placed from its user:
// at the user's x plus the row's offset for its side, at the row's height in the units' band,
// mirrored for a user of the enemy side when the row says so. The camera shakes when it lands.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig.h"

namespace ns_skill_obj {

class skill_obj_mono_rig_all : public skill_obj_mono_rig {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mono_rig_all";

  // False without data, presentation row or user, or for a user of no side.
  bool refresh_pos() override;
  bool do_effect() override;
};

}  // namespace ns_skill_obj
