// ns_equipment::manage::overview::reinforcement::part_reinforcement: the REINFORCEMENT page of the
// equipment overview panel: the shown item's equip and have abilities with a preview of the next
// level, the hold-to-repeat reinforcement button with its equipment-stone cost, and the help line
// shown while the level waits for an awakening. Each press and repeat goes to the blacksmith; the
// first refusal ends the hold.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/equipment_info.h"
#include "src/model/player/goods_enum.h"

namespace ns_equipment::manage::overview::reinforcement {

class part_reinforcement : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.reinforcement.part_reinforcement";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [row, ...]: false for an empty list or a null row (nothing drawn).
  bool refresh(const obj_list& in_obj_list) override;
  void onReinforcementClick();
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);
  // The cost of the owned item's next level; the button is left as it was without a cost.
  void refresh_btn_reinforcement(const equipment_info& in_info);

  void set_widgets(engine::ui::text* in_have, engine::ui::text* in_equip, engine::ui::text* in_help,
                   btn_buy_continuity* in_btn) {
    txt_ability_have_ = in_have;
    txt_ability_equip_ = in_equip;
    txt_help_ = in_help;
    btn_reinforcement_ = in_btn;
  }
  engine::ui::text* txt_ability_have() const { return txt_ability_have_.get(); }
  engine::ui::text* txt_ability_equip() const { return txt_ability_equip_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  btn_buy_continuity* btn_reinforcement() const { return btn_reinforcement_.get(); }
  const std::shared_ptr<ns_equipment::equipment_data>& equipment_data() const { return data_; }

 private:
  engine::ref<engine::ui::text> txt_ability_have_;
  engine::ref<engine::ui::text> txt_ability_equip_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<btn_buy_continuity> btn_reinforcement_;
  std::shared_ptr<ns_equipment::equipment_data> data_;
};

}  // namespace ns_equipment::manage::overview::reinforcement
