// ns_skill_obj::skill_obj_pink_flare_three: PINK_FLARE_THREE's timed object: three
// rounds of one visual on every target, each applying the effect once; it completes at the end
// of the third.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal_each.h"

namespace ns_skill_obj {

class skill_obj_pink_flare_three : public skill_obj_normal_each {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_pink_flare_three";
  static constexpr int MAX_COUNT = 3;

  skill_obj_pink_flare_three() = default;

  bool reset() override;
  // Counts the round; before the third, re-arms and plays the next round.
  bool complete() override;
  int count() const { return count_; }

 private:
  int count_ = -1;
};

}  // namespace ns_skill_obj
