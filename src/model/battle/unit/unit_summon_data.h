// ns_unit::unit_summon_data: a unit to summon: kind and row, how many, how many may exist at
// once, and whether they appear in front of the summoner. A plain value.
#pragma once

#include <memory>

#include "src/model/battle/unit/unit_index_data.h"

namespace ns_unit {

class unit_summon_data {
 public:
  unit_summon_data(unit_enum::unit_type in_unit_type, int in_unit_index, int in_count, int in_max_count,
                   bool in_is_appear_forward)
      : index_data_(std::make_shared<unit_index_data>(in_unit_type, in_unit_index)),
        count_(in_count),
        max_count_(in_max_count),
        is_appear_forward_(in_is_appear_forward) {}

  const std::shared_ptr<unit_index_data>& index_data() const { return index_data_; }
  unit_enum::unit_type unit_type() const { return index_data_ ? index_data_->type() : unit_enum::unit_type::NONE; }
  int unit_index() const { return index_data_ ? index_data_->index() : -1; }
  int count() const { return count_; }
  int max_count() const { return max_count_; }
  bool is_appear_forward() const { return is_appear_forward_; }

 private:
  std::shared_ptr<unit_index_data> index_data_;
  int count_ = -1;
  int max_count_ = -1;
  bool is_appear_forward_ = false;
};

}  // namespace ns_unit
