// The shop tabs' page bases. tab_page<List>: a tab page over one list (build it again, redraw its
// rows). goods_row_page<List>: the page of a tab that sells table rows for goods (the mileage and
// item tabs): its first refresh builds the list, later ones redraw the rows; the wallet's refresh
// redraws a shown page (the prices follow what the player holds); an equipment change rebuilds a
// shown page at once (an armour just bought leaves) and marks a hidden one for a rebuild at its
// next showing. sprite_at: a picture of an editor list by position, none past its end.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_shop::manage {

using sprite_ptr = std::shared_ptr<const engine::sprite>;

inline sprite_ptr sprite_at(const std::vector<sprite_ptr>& in_list, int in_position) {
  return in_position >= 0 && in_position < static_cast<int>(in_list.size()) ? in_list[in_position] : nullptr;
}

template <class List>
class tab_page : public part_abstract {
 public:
  void init() override { util_mgr::instance().check_null(part_abstract::TAG, list_.get(), "list"); }
  bool make_list() {
    List* rows = list_.get();
    return rows && rows->make_items();
  }
  bool refresh_list() {
    List* rows = list_.get();
    return rows && rows->refresh({});
  }

  void set_list(List* in_list) { list_ = in_list; }
  List* get_list() const { return list_.get(); }

 protected:
  // The first refresh (and the first after a rebuild was asked for) builds the list, later ones
  // redraw its rows. Always true.
  bool build_or_redraw() {
    this->did_refresh_ = true;
    if (this->is_first_refresh_) {
      this->is_first_refresh_ = false;
      make_list();
      return true;
    }
    refresh_list();
    return true;
  }

 private:
  engine::ref<List> list_;
};

template <class List>
class goods_row_page : public tab_page<List> {
  using base = tab_page<List>;

 public:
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
  bool refresh(const obj_list&) override { return this->build_or_redraw(); }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) {
    if (this->is_active_and_enabled()) base::refresh_list();
  }
  void onEquipmentRefresh(int) {
    if (!this->is_active_and_enabled()) {
      this->is_first_refresh_ = true;
      return;
    }
    base::make_list();
  }
};

}  // namespace ns_shop::manage
