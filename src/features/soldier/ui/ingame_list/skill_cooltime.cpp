/*
 * Shows a remaining cooldown as a gauge that fills up as the time runs down, and hides the whole
 * object for a negative time.
 */
#include "src/features/soldier/ui/ingame_list/skill_cooltime.h"

#include <algorithm>

#include "src/framework/core/util_mgr.h"

namespace ns_soldier::ingame_list {

bool skill_cooltime::set_info(float in_remain_sec) {
  if (in_remain_sec < 0.0f) {
    hide();
    return false;
  }
  set_gauge(in_remain_sec);
  show();
  return true;
}

bool skill_cooltime::set_gauge(float in_remain_sec) {
  // The max_time_ test also guards the division below.
  if (!img_gauge_ || max_time_ <= 0.0f) return false;
  // With max_time_ 8 and 2 seconds left the fill is 0.75; a remaining time above max_time_ is held
  // at 0.
  img_gauge_->set_fill_amount(std::clamp(1.0f - in_remain_sec / max_time_, 0.0f, 1.0f));
  return true;
}

bool skill_cooltime::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool skill_cooltime::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

}  // namespace ns_soldier::ingame_list
