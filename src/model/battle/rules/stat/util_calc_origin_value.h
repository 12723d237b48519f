// ns_unit::util_calc_origin_value: the formulas of a float stat item's origin value, each the
// raw, unclamped result over the origin as written (O), the folded flat amount (BV) and the
// folded ratio (BR). Stateless; one per item.
#pragma once

namespace ns_unit {

class stat_item_abstract;

class util_calc_origin_value {
 public:
  // (O + BV) + (O + BV) x BR.
  float calc_type1(const stat_item_abstract& in_item) const;
  // O + BV + BR.
  float calc_type2(const stat_item_abstract& in_item) const;
  // (O + BV) / (BR + 1); no division when BR is exactly -1.
  float calc_type3(const stat_item_abstract& in_item) const;
};

}  // namespace ns_unit
