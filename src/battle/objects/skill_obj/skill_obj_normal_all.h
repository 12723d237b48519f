// ns_skill_obj::skill_obj_normal_all: a timed object for all targets: at least ten visuals at
// random points of the targets' area (in the units' band), one delay step apart.
#pragma once

#include <optional>

#include "src/battle/objects/skill_obj/skill_obj_normal.h"
#include "src/core/rect.h"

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
};

}  // namespace ns_skill_obj
