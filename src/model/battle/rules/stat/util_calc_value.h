// ns_unit::util_calc_value: the formulas of a float stat item's current value, each the raw,
// unclamped result over the item's origin value and buffs (R: ratio entries but id 9993, R9993:
// those with id 9993, V: value entries but id 9993). Stateless; one per item.
#pragma once

namespace ns_unit {

class stat_item_abstract;

class util_calc_value {
 public:
  // Multiplicative (move speed, mana): (origin + V) + (R + R9993) x (origin + V).
  float calc_type1(const stat_item_abstract& in_item) const;
  // Additive (critical ratio and probability, dodge, hit, resistance): origin + R + V.
  float calc_type2(const stat_item_abstract& in_item) const;
  // The attack interval: origin / (1 + max(R + V, -0.9)), so it can grow at most tenfold.
  float calc_type3(const stat_item_abstract& in_item) const;
};

}  // namespace ns_unit
