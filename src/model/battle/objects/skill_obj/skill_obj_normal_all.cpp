/*
 * Scatters visuals over the area spanned by the target list, each delayed a little more than the
 * one before. The delays are passed along with the requests, so the whole series is issued within
 * one call. sweep offers the same stepping along a line for subclasses.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"

#include <algorithm>

#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

bool skill_obj_normal_all::play() {
  // The result is not used: the timers may already run when a check below returns false, and the
  // object then still lands its effect and completes.
  skill_obj_normal::play();
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const std::optional<ns_rect::rect> area = get_target_rect();
  if (!area) return false;
  // A row's -1 or 1 becomes 10, while 20 stays 20.
  const int count = std::max(skill_obj_info_->max_count(), MIN_COUNT);
  const util_mgr& u = util_mgr::instance();
  float delay = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float x = u.random_value(area->left(), area->right());
    const float y = u.random_value(game_enum::UNIT_POS_Y_BTM(), game_enum::UNIT_POS_Y_TOP());
    play_effect(x, y, 0.0f, 0.0f, delay, engine::vec2{0.0f, 0.0f}, nullptr);
    delay += skill_obj_info_->delay_sec();
  }
  return true;
}

void skill_obj_normal_all::sweep(float in_x, float in_end, float in_step,
                                 const std::function<void(float, float)>& in_place) const {
  float x = in_x;
  float delay = 0.0f;
  // From 0 to 3 by 1 this places at 0, 1 and 2, never at 3. The step must not be 0 while x is
  // short of the end, or the loop would not finish, and skill_obj_info_ must be set.
  do {
    in_place(x, delay);
    x += in_step;
    delay += skill_obj_info_->delay_sec();
  } while (!check_arrived(x, in_end, in_step));
  play_sound();
}

std::optional<ns_rect::rect> skill_obj_normal_all::get_target_rect() const {
  if (!skill_obj_data_ || skill_obj_data_->target_list().empty()) return std::nullopt;
  // The bounds start inverted, so the first present target replaces them as long as coordinates
  // stay within 999. A single target from 2 to 3 gives 1 to 4.
  float left = 999.0f;
  float right = -999.0f;
  float top = -999.0f;
  float bottom = 999.0f;
  for (const auto& r : skill_obj_data_->target_list()) {
    const ns_unit::unit* target = r.get();
    if (!target) continue;
    left = std::min(left, target->left() - 1.0f);
    right = std::max(right, target->right() + 1.0f);
    top = std::max(top, target->top());
    bottom = std::min(bottom, target->bottom());
  }
  return ns_rect::rect(left, right, top, bottom);
}

}  // namespace ns_skill_obj
