// ns_shop::is_real_money_price: a catalogue price text in won is a store purchase, which this
// build has no store interface to make: such a product is never sold or granted on a tap.
#pragma once

#include <string_view>

namespace ns_shop {

inline constexpr std::string_view REAL_MONEY_SUFFIX = "원";

inline bool is_real_money_price(std::string_view in_cost) { return in_cost.ends_with(REAL_MONEY_SUFFIX); }

}  // namespace ns_shop
