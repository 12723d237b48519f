// ns_unit::unit_mgr: the unit services menus use: the level and awakening texts, and menu figures
// of units. A figure's body (model, weapon, armour) comes from the unit kinds, which install
// their builder; until then no figure can be made and make_unit_ui answers null. Made on first
// use, it offers its figures to the item pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/battle/unit/unit_enum.h"
#include "src/battle/unit/unit_ui.h"
#include "src/core/enums.h"

namespace ns_unit {

class unit_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_mgr";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  // Builds the figure's body on the new figure object; false when that unit cannot be shown.
  using figure_builder = std::function<bool(unit_ui& in_figure, unit_enum::unit_type in_unit_type, int in_unit_index,
                                            int in_weapon_index, int in_armor_index, int in_berserker_index)>;

  static unit_mgr& instance();

  // Offers the level texts and figures to the item pictures (done when the manager is made).
  void set_figure_builder(figure_builder in_builder) { figure_builder_ = std::move(in_builder); }

  // A figure under the parent at that anchored position, scale and anchor; null when it cannot
  // be made. The caller destroys its object.
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor, bool in_touch_enable,
                        int in_weapon_index, int in_armor_index, int in_berserker_index, bool in_auto_find);

  // "AWAKENING_LV" with the level.
  std::string str_awakening(std::int64_t in_level) const;
  // "LV" with the level; "" for a negative level.
  std::string str_lv(std::int64_t in_level) const;

 private:
  unit_mgr() = default;

  figure_builder figure_builder_;
};

}  // namespace ns_unit
