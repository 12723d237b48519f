// ns_skill_obj::skill_obj_normal_each: a timed object on each target: one visual on every present
// target's hit area, attached to the target when the row asks, one delay step apart.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"

namespace ns_skill_obj {

class skill_obj_normal_each : public skill_obj_normal {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_normal_each";

  skill_obj_normal_each() = default;

  // The timers and sound, then the visuals; false without data or presentation row and for an
  // empty target list (a list of missing targets shows nothing and answers true).
  bool play() override;
};

}  // namespace ns_skill_obj
