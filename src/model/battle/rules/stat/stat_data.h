// ns_unit::stat_data: one stat and an amount of it. A plain value.
#pragma once

#include "src/services/game/stat_enum.h"

namespace ns_unit {

class stat_data {
 public:
  stat_data(stat_enum::index in_index, float in_value) : index_(in_index), value_(in_value) {}

  stat_enum::index index() const { return index_; }
  float value() const { return value_; }
  void set_value(float in_value) { value_ = in_value; }
  // A stat and an amount other than 0.
  bool is_valid() const { return index_ != stat_enum::index::NONE && value_ != 0.0f; }

 private:
  stat_enum::index index_ = stat_enum::index::NONE;
  float value_ = 0.0f;
};

}  // namespace ns_unit
