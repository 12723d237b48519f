// ns_equipment::property_change::equipment_property_change: the popup EQUIPMENT_PROPERTY_CHANGE:
// the other five elements of an owned item that has one, the change button with its star stone
// cost, and a confirmation naming the old and the new element before the element rule charges
// and changes. Opened with [owned item]; an empty list or a null item is refused.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/features/equipment/equipment_info.h"
#include "src/features/equipment/ui/property_change/list.h"
#include "src/model/player/goods_enum.h"

namespace ns_equipment::property_change {

class equipment_property_change : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_equipment.property_change.equipment_property_change";
  using element = ns_property::property_enum::index;

  bool set_info(const obj_list& in_obj_list) override;
  void onChangeClick();
  // False once closing, for NONE or without an item.
  bool show_change_confirm(element in_property);
  // The confirmation's OK with [element]: the element rule; a success closes the popup.
  void onChange(const obj_list& in_obj_list);
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);
  bool make_list();
  element select_property() const { return list_ ? list_->select_property() : element::NONE; }

  void set_widgets(list* in_list, btn_buy* in_btn_change) {
    list_ = in_list;
    btn_change_ = in_btn_change;
  }
  list* get_list() const { return list_.get(); }
  btn_buy* btn_change() const { return btn_change_.get(); }
  const std::shared_ptr<ns_equipment::equipment_info>& equipment_info() const { return info_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void refresh_cost();

  engine::ref<list> list_;
  engine::ref<btn_buy> btn_change_;
  std::shared_ptr<ns_equipment::equipment_info> info_;
};

}  // namespace ns_equipment::property_change
