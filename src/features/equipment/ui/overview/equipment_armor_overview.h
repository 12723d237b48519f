// ns_equipment::overview::equipment_armor_overview: the popup EQUIPMENT_ARMOR_OVERVIEW, an armour
// the player does not own: the hero's figure in it (a black silhouette for an armour a chapter
// rewards), its name, its bonuses and the chapter that rewards it. Opened with [equipment index,
// scene, set]; refused for fewer than three parameters, an index without a row or an armour row.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/app/popup/popup.h"
#include "src/core/game/scene_enum.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/ui/overview/armor_figure.h"

namespace ns_equipment::overview {

class equipment_armor_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_equipment.overview.equipment_armor_overview";
  using scene_index = ns_scene::scene_enum::index;

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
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
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_ability_have() const { return txt_ability_have_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  engine::ui::button* btn_take() const { return btn_take_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  int unit_equipment_index() const { return unit_.equipment_index(); }
  const std::shared_ptr<ns_equipment::equipment_data>& equipment_data() const { return equipment_data_; }
  scene_index scene() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_ability_have_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<engine::ui::button> btn_take_;
  armor_figure unit_;
  std::shared_ptr<ns_equipment::equipment_data> equipment_data_;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::overview
