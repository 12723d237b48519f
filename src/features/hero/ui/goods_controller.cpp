/*
 * Chooses which goods counters the hero popup shows for the selected part. hero_mgr's
 * event_part_select leads to refresh, which hides everything and then shows the counters for that
 * part. Until the first such event the bar stays empty, because awake ends with reset.
 */
#include "src/features/hero/ui/goods_controller.h"

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_hero::manage {

using goods = ns_goods::goods_enum::goods_type;

void goods_controller::awake() {
  util_mgr::instance().check_null(TAG, controller_.get(), "controller");
  add_event();
  reset();
}

bool goods_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_part_select.add(this, &goods_controller::onPartSelect);
  return true;
}

bool goods_controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_part_select.remove(this, &goods_controller::onPartSelect);
  return true;
}

bool goods_controller::reset() {
  if (!controller_) return false;
  controller_->hide_items();
  return true;
}

bool goods_controller::show_item(goods in_type) { return controller_ && controller_->show_item(in_type); }

bool goods_controller::refresh(int in_part) {
  // show_item adds to what is visible, so the counters of the previous part must be hidden first.
  reset();
  show_item(goods::STAR_STONE);
  switch (in_part) {
    case 0:  // LEVELUP
    case 1:  // GROWTH
    case 3:  // SKILL
      show_item(goods::GOLD);
      break;
    case 2:  // AWAKENING
      show_item(goods::HERO_STONE);
      break;
    case 4:  // BERSERKER
      show_item(goods::BERSERKER_STONE);
      break;
    // An unlisted part, such as 7, is left with star stones alone.
    default:
      break;
  }
  return true;
}

}  // namespace ns_hero::manage
