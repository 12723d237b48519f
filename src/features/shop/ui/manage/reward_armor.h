// ns_shop::manage::reward_armor: the hero's figure wearing an armour, the preview of a reward that
// is one armour. It owns the figure it made: a new armour replaces it, dispose_unit destroys it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/features/equipment/equipment_data.h"
#include "src/model/battle/unit/unit_ui.h"

namespace ns_shop::manage {

class reward_armor : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.reward_armor";
  static constexpr float SCALE = 0.6f;

  // False for a null row; otherwise set_unit with its index, true.
  bool set_info(const ns_equipment::equipment_data* in_row);
  // The old figure destroyed and a new one made under the figure's parent (the hero at 0.6, not
  // tappable, in that armour). False without the parent; true otherwise, also when no figure
  // could be made.
  bool set_unit(int in_equipment_index);
  // Destroys the figure at once; false when there is none.
  bool dispose_unit();

  void set_transform_unit(engine::game_object* in_parent) { transform_unit_ = in_parent; }
  engine::game_object* transform_unit() const { return transform_unit_.get(); }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 private:
  engine::ref<engine::game_object> transform_unit_;
  engine::ref<ns_unit::unit_ui> unit_;
};

}  // namespace ns_shop::manage
