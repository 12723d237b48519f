// ns_equipment::armor_take::equipment_armor_take: the popup EQUIPMENT_ARMOR_TAKE, shown when an
// armour joins the player's items: the hero's figure in it, its name, and a button that wears it at
// once in the campaign's current set and closes. Opened with [equipment index]; refused without a
// parameter, for an armour the player does not own, and for anything but an armour.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/features/equipment/ui/overview/armor_figure.h"

namespace ns_equipment::armor_take {

class equipment_armor_take : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_equipment.armor_take.equipment_armor_take";

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  // Wears the armour in the GAME scene's current set and closes; ignored once closing.
  void onEquipClick();

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::game_object* transform_unit = nullptr;
  };
  void set_widgets(const widgets& in_widgets) {
    txt_title_ = in_widgets.txt_title;
    txt_desc_ = in_widgets.txt_desc;
    transform_unit_ = in_widgets.transform_unit;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  int equipment_index() const { return equipment_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::game_object> transform_unit_;
  ns_equipment::overview::armor_figure unit_;
  int equipment_index_ = -1;
};

}  // namespace ns_equipment::armor_take
