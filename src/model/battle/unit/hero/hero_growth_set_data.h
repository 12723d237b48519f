// ns_unit::hero::hero_growth_set_data: one line of a growth plan: a growth stat and the stat
// points to spend on it, each buying one level. The growth screen builds plans of these.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class hero_growth_set_data {
 public:
  hero_growth_set_data() = default;
  hero_growth_set_data(hero_enum::growth_index in_index, std::int64_t in_use_value)
      : index_(in_index), use_value_(in_use_value) {}

  hero_enum::growth_index index() const { return index_; }
  std::int64_t use_value() const { return use_value_; }

 private:
  hero_enum::growth_index index_ = hero_enum::growth_index::NONE;
  std::int64_t use_value_ = -1;
};

}  // namespace ns_unit::hero
