// ns_skill::skill_mgr: the skill rules' lookups that screens use: a skill's row and its picture.
// Plain process-wide manager, main thread only.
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

 private:
  skill_mgr() = default;
};

}  // namespace ns_skill
