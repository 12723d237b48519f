/*
 * Keeps a boss panel in step with the hit-point refresh event: a refresh redraws picture and hit
 * points for a live monster and shows the panel, or hides it for another unit.
 */
#include "src/model/battle/scene_ingame/ui/boss_gauge.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

void boss_gauge::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, hp_gauge_.get(), "hp_gauge");
  init();
  add_event();
}

bool boss_gauge::add_event() {
  if (!boss_gauge_abstract::add_event()) return false;
  battle_mgr::instance().event_boss_gauge_hp_refresh.add(this, &boss_gauge::onHpRefresh);
  return true;
}

bool boss_gauge::remove_event() {
  if (!boss_gauge_abstract::remove_event()) return false;
  battle_mgr::instance().event_boss_gauge_hp_refresh.remove(this, &boss_gauge::onHpRefresh);
  return true;
}

bool boss_gauge::set_info(const ns_unit::unit& in_unit) {
  if (in_unit.unit_type() != ns_unit::unit_enum::unit_type::MONSTER || in_unit.is_dead()) return false;
  set_pic(in_unit.index());
  set_hp_gauge(in_unit);
  return true;
}

// There is no check for being active, so a refresh can bring back a hidden gauge; a null unit
// leaves it as it is.
void boss_gauge::onHpRefresh(ns_unit::unit* in_unit) {
  if (!in_unit) return;
  if (set_info(*in_unit)) {
    show();
  } else {
    hide();
  }
}

}  // namespace ns_scene_ingame
