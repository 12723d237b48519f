// ns_skill::skill_mgr: the skill rules' lookups: a skill's row and its picture, and the check of a
// unit table's own skill numbers. Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "engine/render/sprites.h"
#include "src/battle/objects/skill/skill_data.h"

namespace ns_skill {

class skill_mgr {
 public:
  static constexpr const char* TAG = "ns_skill.skill_mgr";

  static skill_mgr& instance();

  // Null for NONE or a skill without a row.
  std::shared_ptr<skill_data> get_data(skill_enum::index in_index) const;
  // The sprite named by the skill index in atlas SKILL_PIC; null for NONE.
  engine::sprites::sprite_ptr get_pic(skill_enum::index in_index) const;

  // True when the numbers do not fit: false for no skill; true for no target kind, a ratio or
  // probability of 0 or below, or a skill without row. What the row's active and passive parts
  // further require is checked once the rows carry them.
  bool check_exception(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       skill_enum::target_type in_target_type) const;

 private:
  skill_mgr() = default;
};

}  // namespace ns_skill
