// ns_equipment::overview::armor_popup: what the two armour popups share: the name, bonus and help
// texts, the box the hero's figure stands in and the figure, the armour's row and the scene and set
// they were opened for (with [equipment index, scene, set]). The figure goes with the popup.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/game/scene_enum.h"
#include "src/features/equipment/equipment_data.h"
#include "src/features/equipment/ui/overview/armor_figure.h"

namespace ns_equipment::overview {

class armor_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_equipment.overview.armor_popup";
  using scene_index = ns_scene::scene_enum::index;

  void dispose() override;

  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_ability_have() const { return txt_ability_have_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }
  int unit_equipment_index() const { return unit_.equipment_index(); }
  const std::shared_ptr<ns_equipment::equipment_data>& equipment_data() const { return equipment_data_; }
  scene_index scene() const { return scene_index_; }
  int set_index() const { return set_index_; }

 protected:
  void set_armor_widgets(engine::ui::text* in_name, engine::ui::text* in_ability_have, engine::ui::text* in_help,
                         engine::game_object* in_transform_unit);
  // The missing ones of those widgets, logged under the popup's tag.
  void check_armor_widgets(const char* in_tag) const;
  // Takes the scene, the set and the row of the equipment index from [equipment index, scene, set];
  // false for fewer than three parameters or an index without a row.
  bool read_info(const obj_list& in_obj_list);

  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_ability_have_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::game_object> transform_unit_;
  armor_figure unit_;
  std::shared_ptr<ns_equipment::equipment_data> equipment_data_;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::overview
