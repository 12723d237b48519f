// ns_equipment::overview::equipment_armor_overview_have: the popup EQUIPMENT_ARMOR_OVERVIEW_HAVE,
// an armour the player owns: the hero's figure in it, its name with its level, its bonuses, its
// level cap, equip or unequip in the popup's scene and set, and the hold-to-repeat level-up paid in
// berserker stones (the first refusal ends the hold). Opened with [equipment index, scene, set];
// refused for fewer than three parameters, an index without a row or an armour row, or an armour
// the player does not own. Every change of owned items or equipped sets redraws it.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/ui/overview/armor_popup.h"

namespace ns_equipment::overview {

class equipment_armor_overview_have : public armor_popup {
 public:
  static constexpr const char* TAG = "ns_equipment.overview.equipment_armor_overview_have";

  bool set_info(const obj_list& in_obj_list) override;
  // Draws the armour as the player owns it now; false (nothing drawn) without the armour row or
  // the owned item.
  bool refresh();

  void onEquipClick();
  void onUnequipClick();
  void onLevelupClick();
  void onEquipmentRefresh(int in_equipment_index);
  void onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type);

  struct widgets {
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_ability_have = nullptr;
    engine::ui::text* txt_help = nullptr;
    engine::game_object* transform_unit = nullptr;
    engine::ui::button* btn_equip = nullptr;
    engine::ui::button* btn_unequip = nullptr;
    btn_buy_continuity* btn_levelup = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  engine::ui::button* btn_unequip() const { return btn_unequip_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  // equip_set of the popup's armour (or -1 to take it off) in the popup's scene and set.
  void equip(bool in_is_equip);

  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<engine::ui::button> btn_unequip_;
  engine::ref<btn_buy_continuity> btn_levelup_;
};

}  // namespace ns_equipment::overview
