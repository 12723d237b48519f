// ns_unit::monster::monster_hp_data: one cached HP result of the NORMAL monster type: a level and
// the HP at it. Owned by util_stat's cache.
#pragma once

#include <cstdint>

#include "src/framework/core/infinity_number.h"

namespace ns_unit::monster {

class monster_hp_data {
 public:
  using number = lib_infinity_number::infinity_number;

  monster_hp_data(std::int64_t in_lv, const number& in_hp) : hp_(in_hp) { set_lv(in_lv); }

  // -1 while unset.
  std::int64_t lv() const { return lv_; }
  // A level of 0 or less is refused.
  void set_lv(std::int64_t in_lv) {
    if (in_lv > 0 && in_lv != lv_) lv_ = in_lv;
  }
  number& hp() { return hp_; }
  const number& hp() const { return hp_; }

 private:
  std::int64_t lv_ = -1;
  number hp_;
};

}  // namespace ns_unit::monster
