/*
 * Walks the target list once and requests one visual per target with a hit area, while the base
 * class's timers land the effect on their own.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_normal_each.h"

#include "src/model/battle/unit/unit.h"

namespace ns_skill_obj {

bool skill_obj_normal_each::play() {
  skill_obj_normal::play();
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  float delay = 0.0f;
  for (const auto& r : skill_obj_data_->target_list()) {
    ns_unit::unit* target = r.get();
    if (!target) continue;
    const std::optional<ns_rect::rect_center> hit = target->rect_hit();
    if (!hit) continue;
    play_effect(hit->center_x(), hit->center_y(), hit->width_half(), hit->height_half(), delay,
                engine::vec2{0.0f, 0.0f}, &target->game_obj());
    // Advanced only after a visual was requested, so missing targets or targets without a hit area
    // leave no gap in the series.
    delay += skill_obj_info_->delay_sec();
  }
  return !skill_obj_data_->target_list().empty();
}

}  // namespace ns_skill_obj
