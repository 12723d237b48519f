/*
 * Decides which counters of the bar are visible and whether the bar itself is. Two levels work
 * independently: reset, show_item and hide_items switch single counters, while show and hide
 * switch the bar's own object. The visibility event reaches only the second level, so it leaves
 * the choice of counters as it was.
 */
#include "src/model/player/ui/goods/controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_goods {

void controller::awake() {
  for (const auto& item : items_) util_mgr::instance().check_null(TAG, item.get(), "item");
  reset();
  add_event();
}

// The handler is added only after the base class accepts the call, so a refused call does not
// subscribe; remove_event mirrors this.
bool controller::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_goods_visible.add(this, &controller::onGoodsVisible);
  return true;
}

bool controller::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_goods_visible.remove(this, &controller::onGoodsVisible);
  return true;
}

void controller::show() { game_obj().set_active(true); }

void controller::hide() { game_obj().set_active(false); }

// Sets each counter both ways, so it also undoes earlier show_item and hide_items calls. Empty
// references are skipped, and the result is still true as long as the list has entries.
bool controller::reset() {
  if (items_.empty()) return false;
  for (const auto& item : items_) {
    goods_abstract* counter = item.get();
    if (!counter) continue;
    const bool listed = counter->goods_type() != goods_type::NONE && is_show_item(counter->goods_type());
    util_mgr::instance().set_visible_obj(counter, listed);
  }
  return true;
}

void controller::hide_items() {
  for (const auto& item : items_) util_mgr::instance().set_visible_obj(item.get(), false);
}

bool controller::is_show_item(goods_type in_type) const {
  return std::find(show_list_.begin(), show_list_.end(), in_type) != show_list_.end();
}

bool controller::show_item(goods_type in_type) {
  goods_abstract* counter = get_item(in_type);
  return counter && util_mgr::instance().set_visible_obj(counter, true);
}

goods_abstract* controller::get_item(goods_type in_type) const {
  if (in_type == goods_type::NONE) return nullptr;
  for (const auto& item : items_) {
    if (goods_abstract* counter = item.get(); counter && counter->goods_type() == in_type) return counter;
  }
  return nullptr;
}

// Forcing bypasses only the popup's permission: a forced request during a scene change or a vorun
// battle still hides the bar. A request that fails the conditions hides the bar actively instead
// of leaving it as it is.
void controller::onGoodsVisible(bool in_is_visible, bool in_is_force) {
  if (!is_use_visible_event_) return;
  const bool visible = in_is_visible && !game_info_mgr::instance().is_scene_changing() &&
                       !ns_stage::stage_info_mgr::instance().is_current_vorun_battle() &&
                       (in_is_force || ns_popup::popup_mgr::instance().is_goods_show_enable());
  if (visible) {
    show();
  } else {
    hide();
  }
}

}  // namespace ns_goods
