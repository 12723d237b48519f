// ns_pick texts shared by the gacha views (the result popup and the shop's pick tab): the keys
// held for a kind, the key button's "FREE_USE" text and the price buttons' "PICK_COUNT" titles.
// Free functions.
#pragma once

#include <cstdint>
#include <string>

#include "src/features/pick/pick_enum.h"

namespace ns_pick {

// The keys the player holds for the kind's draw; -1 for a kind paid with star stones.
std::int64_t held_keys(pick_enum::index in_kind);
// "FREE_USE" with {0} = the keys the next draw spends and {1} = the keys held (thousands
// separators); "" for a kind paid with star stones.
std::string str_free_use(pick_enum::index in_kind);
// "PICK_COUNT" with {0} = the items of the count type; "" for a count at or below 0.
std::string str_pick_count(pick_enum::index in_kind, pick_enum::count_type in_count_type);

}  // namespace ns_pick
