/*
 * Shows the cool time left as a fill and a number, or hides the overlay. The full time must be set
 * before set_info, because the fill is measured against it.
 */
#include "src/features/skill_equip/ui/ingame_list/skill_cooltime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "src/framework/core/util_mgr.h"

namespace ns_skill_equip::ingame_list {

void skill_cooltime::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_gauge_.get(), "img_gauge");
  u.check_null(TAG, txt_time_.get(), "txt_time");
}

bool skill_cooltime::set_info(float in_seconds) {
  if (in_seconds <= 0.0f) {
    hide();
    return true;
  }
  set_gauge(in_seconds);
  set_time(in_seconds);
  show();
  return true;
}

void skill_cooltime::set_gauge(float in_seconds) {
  // Without a full time the fill stays as it was, which also avoids a division by zero.
  if (!img_gauge_ || max_time_ <= 0.0f) return;
  // With a full time of 8, 2 seconds left fill 0.25; 10 seconds are held at 1.
  img_gauge_->set_fill_amount(std::clamp(in_seconds / max_time_, 0.0f, 1.0f));
}

void skill_cooltime::set_time(float in_seconds) {
  if (!txt_time_) return;
  // Rounding up makes 0.2 seconds left read 1, not 0.
  util_mgr::instance().set_text(txt_time_.get(),
                                util_mgr::instance().str_num(static_cast<std::int64_t>(std::ceil(in_seconds))), "");
}

void skill_cooltime::show() { game_obj().set_active(true); }
void skill_cooltime::hide() { game_obj().set_active(false); }

}  // namespace ns_skill_equip::ingame_list
