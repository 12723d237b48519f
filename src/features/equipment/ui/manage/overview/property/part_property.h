// ns_equipment::manage::overview::property::part_property: the PROPERTY page of the equipment
// overview panel: the owned item's element (symbol and name), the change button with its star
// stone cost, which opens the element change popup, and the button of the element rules.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/equipment/equipment_info.h"
#include "src/model/player/goods_enum.h"

namespace ns_equipment::manage::overview::property {

class part_property : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.property.part_property";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [row, ...]: an empty list is refused unchanged; a null row or one the player does not own
  // hides the content (false).
  bool refresh(const obj_list& in_obj_list) override;
  void onChangeClick();
  void onStrongWeakClick();
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);
  void refresh_property();

  void set_widgets(engine::game_object* in_contents, ns_pic::property* in_property, engine::ui::text* in_txt,
                   btn_buy* in_btn_change) {
    game_obj_contents_ = in_contents;
    property_ = in_property;
    txt_property_ = in_txt;
    btn_change_ = in_btn_change;
  }
  engine::game_object* contents() const { return game_obj_contents_.get(); }
  ns_pic::property* get_property() const { return property_.get(); }
  engine::ui::text* txt_property() const { return txt_property_.get(); }
  btn_buy* btn_change() const { return btn_change_.get(); }

 private:
  void refresh_cost();

  engine::ref<engine::game_object> game_obj_contents_;
  engine::ref<ns_pic::property> property_;
  engine::ref<engine::ui::text> txt_property_;
  engine::ref<btn_buy> btn_change_;
  std::shared_ptr<equipment_info> equipment_info_;
};

}  // namespace ns_equipment::manage::overview::property
