/*
 * Turns the screen's safe rectangle into three edge offsets.
 */
#include "src/framework/widget/safe_area_mgr.h"

namespace lib_safe_area {

safe_area_mgr& safe_area_mgr::instance() {
  static safe_area_mgr mgr;
  return mgr;
}

bool safe_area_mgr::reset() {
  const engine::rect safe = engine::screen::safe_area();
  offset_x_ = safe.x;
  offset_y_ = -safe.y;
  // With height 2000, y 60 and safe height 1840 this gives 2000 - 1900 = 100.
  offset_top_ = static_cast<float>(engine::screen::height()) - (safe.y + safe.height);
  return true;
}

}  // namespace lib_safe_area
