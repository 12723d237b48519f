// ns_effect::effect_info: one row of the effect table: the effect's template file under
// "prefab/effect/{0}" and the two points that place it: the point of the target rectangle where
// it goes (show_pos) and the point of its own rectangle laid there (anchor). A plain value.
#pragma once

#include <string>
#include <utility>

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/framework/core/enums.h"

namespace ns_effect {

class effect_info {
 public:
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  effect_info() = default;
  effect_info(effect_enum::type in_type, std::string in_filename, ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos)
      : type_(in_type), filename_(std::move(in_filename)), anchor_(in_anchor), show_pos_(in_show_pos) {}

  effect_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }
  ANCHOR_PRESET anchor() const { return anchor_; }
  ANCHOR_PRESET show_pos() const { return show_pos_; }

 private:
  effect_enum::type type_ = effect_enum::type::NONE;
  std::string filename_;
  ANCHOR_PRESET anchor_ = ANCHOR_PRESET::NONE;
  ANCHOR_PRESET show_pos_ = ANCHOR_PRESET::NONE;
};

}  // namespace ns_effect
