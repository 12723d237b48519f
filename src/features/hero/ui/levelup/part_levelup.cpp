/*
 * Ties the level-up row list to hero and goods changes. Both handlers ignore their argument and
 * end in redraw_or_stale, so one change of either kind redraws the whole list. The rows are built
 * by refresh, not by an event.
 */
#include "src/features/hero/ui/levelup/part_levelup.h"

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_hero::manage::levelup {

void part_levelup::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_levelup::add_event() {
  // The base result gates the subscriptions here and their removal in remove_event, so both
  // handlers are added or dropped together.
  if (!part_abstract::add_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.add(this, &part_levelup::onHeroRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_levelup::onGoodsRefresh);
  return true;
}

bool part_levelup::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.remove(this, &part_levelup::onHeroRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_levelup::onGoodsRefresh);
  return true;
}

bool part_levelup::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // Without a list both flags stay as they are, so the first build still happens once a list is
  // set.
  if (!list_) return true;
  if (is_first_refresh_) {
    list_->make_items();
    is_first_refresh_ = false;
  } else {
    list_->refresh(nullptr);
  }
  did_refresh_ = true;
  return true;
}

void part_levelup::redraw_or_stale() {
  if (!game_obj().active_in_hierarchy()) {
    did_refresh_ = false;
    return;
  }
  if (list_) list_->refresh(nullptr);
}

void part_levelup::onHeroRefresh(ns_unit::hero::hero_enum::index in_index) {
  (void)in_index;
  redraw_or_stale();
}

void part_levelup::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  (void)in_type;
  redraw_or_stale();
}

}  // namespace ns_hero::manage::levelup
