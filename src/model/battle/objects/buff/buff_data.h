// ns_buff::buff_data: one row of the buff table: whether the buff is a buff or a debuff, deals
// damage over time, needs a duration, and which icon it shows where (its index is the icon's
// pool index). Immutable once loaded; lives for the whole process.
#pragma once

#include <string>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/buff/json_data.h"
#include "src/framework/core/enums.h"

namespace ns_buff {

class buff_data {
 public:
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  buff_data() = default;
  explicit buff_data(const json_data& in_data) { load(in_data); }

  void load(const json_data& in_data) {
    index_ = static_cast<buff_enum::index>(in_data.i);
    buff_type_ = static_cast<buff_enum::type>(in_data.t);
    filename_ = in_data.f;
    is_dps_attack_ = in_data.d_a == 1;
    is_duration_need_ = in_data.d_n == 1;
    show_pos_ = static_cast<ANCHOR_PRESET>(in_data.s_p);
    anchor_ = static_cast<ANCHOR_PRESET>(in_data.ac);
  }

  buff_enum::index index() const { return index_; }
  buff_enum::type buff_type() const { return buff_type_; }
  const std::string& filename() const { return filename_; }
  bool is_dps_attack() const { return is_dps_attack_; }
  bool is_duration_need() const { return is_duration_need_; }
  // The point of the unit's box where the icon sits; NONE: the buff has no icon.
  ANCHOR_PRESET show_pos() const { return show_pos_; }
  // The point of the icon's own box laid on that spot.
  ANCHOR_PRESET anchor() const { return anchor_; }

 private:
  buff_enum::index index_ = buff_enum::index::NONE;
  buff_enum::type buff_type_ = buff_enum::type::NONE;
  std::string filename_;
  bool is_dps_attack_ = false;
  bool is_duration_need_ = false;
  ANCHOR_PRESET show_pos_ = ANCHOR_PRESET::NONE;
  ANCHOR_PRESET anchor_ = ANCHOR_PRESET::NONE;
};

}  // namespace ns_buff
