// ns_berserker::berserker_info: a berserker form a side owns, at its level. Owned by its store
// (berserker_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/features/berserker/berserker_data.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_berserker {

class berserker_info {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_info";

  // A new form at level 1.
  explicit berserker_info(berserker_enum::index in_index) : index_(in_index) {}

  berserker_enum::index index() const { return index_; }
  std::int64_t lv() const { return lv_; }
  // A negative level is ignored.
  void set_lv(std::int64_t in_value) {
    if (in_value >= 0) lv_ = in_value;
  }
  // The row's duration in seconds; 0 without a row.
  float duration() const;
  // The row's gauge points per blow; 0 without a row.
  float charge_speed() const;
  // The attack ratio at this level while the mode runs (berserker_mgr::calc_attack_ratio); 0
  // without a row.
  float attack_ratio() const;
  // The row's ratios while the mode runs; 0 without a row.
  float attack_speed_ratio() const;
  float move_speed_ratio() const;
  // The team-wide ability at this level (berserker_mgr::calc_ability); null without one.
  std::shared_ptr<ns_ability::ability_stat_data> ability() const;
  // True without a row; false for a row without cap (below 1); else whether lv reached the cap.
  bool is_lv_max() const;

 private:
  // That number of the form's row; 0 without a row.
  float row_value(float berserker_data::*in_field) const;

  berserker_enum::index index_ = berserker_enum::index::NONE;
  std::int64_t lv_ = 1;
};

}  // namespace ns_berserker
