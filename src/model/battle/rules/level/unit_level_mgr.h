// ns_unit::unit_level_mgr: the generic experience curve. With base and inc, going from level L to
// L + 1 costs base + inc x L(L - 1)/2 (base, base + inc, base + 3 inc, base + 6 inc ...), so level
// L + 1 starts at T(L) = L base + inc (L - 1) L (L + 1) / 6. A curve needs base and inc of 1 or
// more. Totals beyond the 64-bit range are never reached: the last level's next total is then
// the largest 64-bit number. Shared stateless instance, made on first use.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/level/unit_level_data.h"

namespace ns_unit {

class unit_level_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_level_mgr";

  static unit_level_mgr& instance();

  // The level of a total experience (below base, a negative one too, is level 1); null for an
  // invalid curve.
  std::shared_ptr<unit_level_data> make_data(std::int64_t in_base, std::int64_t in_inc, std::int64_t in_exp) const;
  // Its level; -1 for an invalid curve.
  int get_level(std::int64_t in_base, std::int64_t in_inc, std::int64_t in_exp) const;
  // The record of a level as met walking up from experience 1 (its current experience is the
  // level's start, for level 1 the experience 1 when the level holds it, else 0); null for a
  // level of 0 or below, a level beyond the 64-bit range or an invalid curve.
  std::shared_ptr<unit_level_data> make_data_using_lv(std::int64_t in_base, std::int64_t in_inc, int in_lv) const;
  // The total at which the level starts (0 for level 1); -1 where make_data_using_lv has none.
  std::int64_t get_exp(std::int64_t in_base, std::int64_t in_inc, int in_lv) const;

 private:
  unit_level_mgr() = default;
};

}  // namespace ns_unit
