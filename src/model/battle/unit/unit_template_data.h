// ns_unit::unit_template_data: the layout of one unit's object template: its kind and row file
// name (which give the template path), its rig, the six body boxes and six anchor points its
// markers carry (each optional: a missing marker is not made), the model's resting x for each
// facing, and whether it carries its own health bar. ns_unit::unit_template builds from it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/vec2.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/rect_center.h"

namespace ns_unit {

struct unit_template_data {
  unit_enum::unit_type unit_type = unit_enum::unit_type::NONE;
  // The table row's file name: the template's last path segment.
  std::string filename;
  // The rig under res/rig/.
  std::string model;
  std::optional<ns_rect::rect_center> rect;
  std::optional<ns_rect::rect_center> rect_left;
  std::optional<ns_rect::rect_center> rect_flip;
  std::optional<ns_rect::rect_center> rect_left_flip;
  std::optional<ns_rect::rect_center> rect_hit;
  std::optional<ns_rect::rect_center> rect_hit_flip;
  std::optional<engine::vec2> damage_pos;
  std::optional<engine::vec2> damage_pos_flip;
  std::optional<engine::vec2> damage_string_pos;
  std::optional<engine::vec2> damage_string_pos_flip;
  std::optional<engine::vec2> hp_gauge_pos;
  std::optional<engine::vec2> hp_gauge_pos_flip;
  float model_pos_x = 0.0f;
  float model_pos_x_flip = 0.0f;
  bool has_hp_gauge = false;
};

}  // namespace ns_unit
