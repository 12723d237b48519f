// ns_shop::manage::goods_row_page<List>: the page of a shop tab that sells table rows for goods
// (the mileage and item tabs). Its first refresh builds the list, later ones redraw the rows; the
// wallet's refresh redraws a shown page (the prices follow what the player holds); an equipment
// change rebuilds a shown page at once (an armour just bought leaves) and marks a hidden one for a
// rebuild at its next showing.
#pragma once

#include "engine/core/ref.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_shop::manage {

template <class List>
class goods_row_page : public part_abstract {
 public:
  void init() override { util_mgr::instance().check_null(part_abstract::TAG, list_.get(), "list"); }
  bool add_event() override {
    if (!part_abstract::add_event()) return false;
    ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &goods_row_page::onGoodsRefresh);
    ns_equipment::equipment_mgr::instance().event_refresh.add(this, &goods_row_page::onEquipmentRefresh);
    return true;
  }
  bool remove_event() override {
    if (!part_abstract::remove_event()) return false;
    ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &goods_row_page::onGoodsRefresh);
    ns_equipment::equipment_mgr::instance().event_refresh.remove(this, &goods_row_page::onEquipmentRefresh);
    return true;
  }
  bool refresh(const obj_list&) override {
    did_refresh_ = true;
    if (is_first_refresh_) {
      is_first_refresh_ = false;
      make_list();
      return true;
    }
    refresh_list();
    return true;
  }
  bool make_list() {
    List* rows = list_.get();
    return rows && rows->make_items();
  }
  bool refresh_list() {
    List* rows = list_.get();
    return rows && rows->refresh({});
  }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) {
    if (is_active_and_enabled()) refresh_list();
  }
  void onEquipmentRefresh(int) {
    if (!is_active_and_enabled()) {
      is_first_refresh_ = true;
      return;
    }
    make_list();
  }

  void set_list(List* in_list) { list_ = in_list; }
  List* get_list() const { return list_.get(); }

 private:
  engine::ref<List> list_;
};

}  // namespace ns_shop::manage
