/*
 * Ties the candle objects to the rig's show and fade; the base step runs first, then the candles
 * are switched to match.
 */
#include "src/model/battle/objects/deco/ui/deco_obj_holly.h"

#include "src/framework/core/util_mgr.h"

namespace ns_deco {

void deco_obj_holly::awake() { util_mgr::instance().check_null(TAG, &candle_items_, "candle_items"); }

bool deco_obj_holly::show() {
  // A failed base show leaves the candles as they were.
  if (!deco_obj_rig::show()) return false;
  set_visible_candle(true);
  return true;
}

bool deco_obj_holly::set_hide_tween_step2() {
  deco_obj_rig::set_hide_tween_step2();
  set_visible_candle(false);
  return true;
}

bool deco_obj_holly::set_visible_candle(bool in_is_visible) {
  if (candle_items_.empty()) return false;
  for (const auto& candle : candle_items_) {
    if (candle) util_mgr::instance().set_visible_obj(candle.get(), in_is_visible);
  }
  // True even if each entry was null.
  return true;
}

}  // namespace ns_deco
