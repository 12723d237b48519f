// ns_equipment::manage::overview::awakening::part_awakening: the AWAKENING page of the equipment
// overview panel: the shown item's abilities with a preview of the next awakening, the awakening
// button with its card cost and the help line naming the level the next awakening needs. The
// button asks for a confirmation, then the blacksmith decides.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/equipment_info.h"
#include "src/features/equipment/ui/manage/overview/awakening/btn_awakening.h"

namespace ns_equipment::manage::overview::awakening {

class part_awakening : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.awakening.part_awakening";

  void init() override;
  // [row, ...]: false for an empty list or a null row (nothing drawn).
  bool refresh(const obj_list& in_obj_list) override;
  // Ignored without a row or while a list scrolls; else the click sound and the confirmation.
  void onAwakeningClick();
  bool show_awakening_confirm_popup();
  // The confirmation's OK: the blacksmith's awakening of the shown row.
  void onAwakening(const obj_list& in_obj_list);
  void refresh_btn_awakening(const equipment_info& in_info);

  void set_widgets(engine::ui::text* in_have, engine::ui::text* in_equip, engine::ui::text* in_help,
                   btn_awakening* in_btn) {
    txt_ability_have_ = in_have;
    txt_ability_equip_ = in_equip;
    txt_help_ = in_help;
    btn_awakening_ = in_btn;
  }
  engine::ui::text* txt_ability_have() const { return txt_ability_have_.get(); }
  engine::ui::text* txt_ability_equip() const { return txt_ability_equip_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  btn_awakening* get_btn_awakening() const { return btn_awakening_.get(); }

 private:
  engine::ref<engine::ui::text> txt_ability_have_;
  engine::ref<engine::ui::text> txt_ability_equip_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<btn_awakening> btn_awakening_;
  std::shared_ptr<ns_equipment::equipment_data> data_;
};

}  // namespace ns_equipment::manage::overview::awakening
