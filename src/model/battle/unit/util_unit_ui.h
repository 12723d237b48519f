// ns_unit::util_unit_ui: makes a unit's menu figure: the kind's figure template path, the
// template instantiated under the screen's parent, then its place, scale, anchors and dress set
// before its set-up finishes. Owned by unit_mgr, through which screens reach it; main thread only.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_unit {

class unit_ui;

class util_unit_ui {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_ui";

  // HERO: the first hero's figure in that armour or form; SOLDIER, GAME_OBJ, MONSTER: the row's
  // figure; "" for other kinds or without a row or file name.
  std::string get_ui_path(unit_enum::unit_type in_unit_type, int in_unit_index, int in_equipment_index,
                          ns_berserker::berserker_enum::index in_berserker_index, bool in_is_auto_find) const;
  // Null without a parent, row, path, template, figure component or layout rectangle. The armour
  // serves as the equipment that picks the hero's look.
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, engine::vec2 in_anchor_min,
                        engine::vec2 in_anchor_max, bool in_is_touch_enable, float in_rect_height, float in_max_scale,
                        int in_weapon_index, int in_armor_index, ns_berserker::berserker_enum::index in_berserker_index,
                        bool in_is_auto_find) const;
};

}  // namespace ns_unit
