// ns_equipment::overview::equipment_armor_overview: the popup EQUIPMENT_ARMOR_OVERVIEW, an armour
// the player does not own: the hero's figure in it (a black silhouette for an armour a chapter
// rewards), its name, its bonuses and the chapter that rewards it. Opened with [equipment index,
// scene, set]; refused for fewer than three parameters, an index without a row or an armour row.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/equipment/ui/overview/armor_popup.h"

namespace ns_equipment::overview {

class equipment_armor_overview : public armor_popup {
 public:
  static constexpr const char* TAG = "ns_equipment.overview.equipment_armor_overview";

  bool set_info(const obj_list& in_obj_list) override;
  // Nothing to take here.
  void onTakeClick() {}

  struct widgets {
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_ability_have = nullptr;
    engine::ui::text* txt_help = nullptr;
    engine::game_object* transform_unit = nullptr;
    engine::ui::button* btn_take = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::button* btn_take() const { return btn_take_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::button> btn_take_;
};

}  // namespace ns_equipment::overview
