// ns_equipment::overview::armor_figure: what the armour popups share: the hero's figure dressed in
// the armour (kept while it wears the same armour, remade when the armour changes, destroyed with
// the popup) and the text of an armour's bonuses. Owned by its popup.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment::overview {

class armor_figure {
 public:
  static constexpr const char* TAG = "ns_equipment.overview.armor_figure";
  static constexpr float SCALE = 0.7f;
  static constexpr int NONE = -1;

  ns_unit::unit_ui* get() const { return unit_.get(); }
  // The armour the live figure wears; -1 without one.
  int equipment_index() const { return unit_ ? equipment_index_ : NONE; }

  // Keeps a live figure wearing that armour when in_is_keep_same; otherwise (or when it wears
  // another) the old one goes and a new one is made under the parent. False when none can be made.
  bool ensure(engine::game_object* in_parent, int in_equipment_index, bool in_is_keep_same);
  // Destroys the figure at once.
  bool dispose();

  // The have abilities of an armour, one per line; the crowdfund text for a crowdfund armour;
  // "ARMOR_ABILITY_NONE" when it has none.
  static std::string str_ability_have(const equipment_data& in_row);

 private:
  engine::ref<ns_unit::unit_ui> unit_;
  int equipment_index_ = NONE;
};

}  // namespace ns_equipment::overview
