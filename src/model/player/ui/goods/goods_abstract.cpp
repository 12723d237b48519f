/*
 * Connects a counter to the wallet's refresh event and leaves the drawing to the subclass's
 * refresh. The two tap helpers pass this counter's goods type or a shop tab on to the managers
 * that open the popups.
 */
#include "src/model/player/ui/goods/goods_abstract.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_goods {

void goods_abstract::awake() {
  init();
  add_event();
  refresh();
}

void goods_abstract::init() { util_mgr::instance().check_null(TAG, txt_.get(), "txt"); }

bool goods_abstract::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &goods_abstract::onGoodsRefresh);
  return true;
}

bool goods_abstract::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &goods_abstract::onGoodsRefresh);
  return true;
}

void goods_abstract::onGoodsRefresh(goods_type_t in_type) {
  // A refresh skipped here is not lost, because on_enable brings the counter up to date when it is
  // enabled again.
  if (!game_obj().active_in_hierarchy() || !enabled()) return;
  if (in_type == goods_type_t::NONE || in_type == goods_type_) refresh();
}

bool goods_abstract::show_help() const { return goods_mgr::instance().show_help(goods_type_); }

bool goods_abstract::show_shop(ns_shop::shop_mgr::manage_type in_tab) const {
  return ns_shop::shop_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, in_tab, -1);
}

}  // namespace ns_goods
