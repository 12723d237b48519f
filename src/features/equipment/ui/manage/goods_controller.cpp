/*
 * Keeps the popup's goods bar in step with the selected tab. awake subscribes to event_part_select
 * and then hides the counters, so the bar stays empty until equipment_manage::set_part announces a
 * tab and refresh picks the pair to show.
 */
#include "src/features/equipment/ui/manage/goods_controller.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::manage {

using goods = ns_goods::goods_enum::goods_type;

void goods_controller::awake() {
  util_mgr::instance().check_null(TAG, controller_.get(), "controller");
  add_event();
  reset();
}

bool goods_controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  equipment_mgr::instance().event_part_select.add(this, &goods_controller::refresh);
  return true;
}

bool goods_controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  equipment_mgr::instance().event_part_select.remove(this, &goods_controller::refresh);
  return true;
}

void goods_controller::reset() {
  if (controller_) controller_->hide_items();
}

void goods_controller::refresh(equipment_enum::type in_type) {
  ns_goods::controller* bar = controller_.get();
  if (!bar) return;
  // Hiding first clears the previous tab's pair; otherwise going from WEAPON to ARMOR would leave
  // EQUIPMENT_STONE beside GOLD.
  bar->hide_items();
  bar->show_item(goods::STAR_STONE);
  bar->show_item(in_type == equipment_enum::type::ARMOR ? goods::GOLD : goods::EQUIPMENT_STONE);
}

}  // namespace ns_equipment::manage
