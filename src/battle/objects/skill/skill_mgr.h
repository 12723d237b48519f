// ns_skill::skill_mgr: the skill rules' lookups: a skill's row and its picture, the check of a
// unit table's own skill numbers, and the marks a unit's skill use reads (active, active but
// passive, used once, multi, direct start). Plain process-wide manager, main thread only.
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

  // The row exists and is used from its slot.
  bool is_active_skill(skill_enum::index in_index) const;
  // Fires like a skill although passive: REVIVAL_ONE_AND_DEAD and
  // REVIVAL_MYSELF_IF_BLACK_BALL_EXIST.
  bool is_active_but_passive(skill_enum::index in_index) const {
    return in_index == skill_enum::index::REVIVAL_ONE_AND_DEAD ||
           in_index == skill_enum::index::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST;
  }
  // Used once per battle: REVIVAL_ONE.
  bool is_use_one_time(skill_enum::index in_index) const { return in_index == skill_enum::index::REVIVAL_ONE; }
  // Fires several times from one use: BERSERKER_BLEEDING.
  bool is_multi_skill(skill_enum::index in_index) const { return in_index == skill_enum::index::BERSERKER_BLEEDING; }
  // No skill of the game fires straight from its slot without the animation's skill frame.
  bool is_direct_start(skill_enum::index in_index) const {
    (void)in_index;
    return false;
  }

 private:
  skill_mgr() = default;
};

}  // namespace ns_skill
