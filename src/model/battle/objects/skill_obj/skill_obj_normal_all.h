// ns_skill_obj::skill_obj_normal_all: a timed object for all targets: at least ten visuals at
// random points of the targets' area (in the units' band), one delay step apart.
#pragma once

#include <functional>
#include <optional>

#include "src/model/battle/objects/skill_obj/skill_obj_normal.h"
#include "src/framework/core/rect.h"

namespace ns_skill_obj {

class skill_obj_normal_all : public skill_obj_normal {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_normal_all";
  static constexpr int MIN_COUNT = 10;

  skill_obj_normal_all() = default;

  // The timers and sound, then the visuals; false without data, presentation row or area.
  bool play() override;
  // The present targets' area, widened by 1 on the left and right; nullopt without data or
  // targets.
  std::optional<ns_rect::rect> get_target_rect() const;
  // True when x has reached the end in the direction of the offset's sign.
  static bool check_arrived(float in_current_x, float in_end_x, float in_offset_x) {
    return in_offset_x >= 0.0f ? in_current_x >= in_end_x : in_current_x <= in_end_x;
  }

 protected:
  // The sweeping kinds' visuals: from in_x by in_step until x reaches in_end (at least one step),
  // each step one delay step after the last, placed by in_place(x, delay); then the sound.
  void sweep(float in_x, float in_end, float in_step, const std::function<void(float, float)>& in_place) const;
};

}  // namespace ns_skill_obj
