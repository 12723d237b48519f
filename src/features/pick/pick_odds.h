// ns_pick odds: the weighted tables a gacha draw rolls over, by kind and track level, and the
// shares of the equipment star roll. The probability popup shows the same tables. Each list is
// made fresh; a row is kept only when its weight lies strictly between 0 and 1. Free functions.
#pragma once

#include <memory>
#include <vector>

#include "src/features/pick/pick_enum.h"
#include "src/features/pick/pick_prob_data.h"

namespace ns_pick {

using prob_table = std::vector<std::shared_ptr<pick_prob_data>>;

// Soldier stars 1..5: the level table for SOLDIER and SOLDIER_FREE, the fixed 4-or-5 star table
// for SOLDIER_STAR_4. Null for another kind or a level outside 1..10.
std::shared_ptr<prob_table> make_soldier_prob_list(pick_enum::index in_kind, int in_lv);
// Equipment grades E (0) .. S (5) by level, for the weapon and accessory kinds and their free
// twins. Null for another kind or a level outside 1..10.
std::shared_ptr<prob_table> make_equipment_prob_list(pick_enum::index in_kind, int in_lv);
// Trophy stars 1..5 (no level), for TROPHY and TROPHY_FREE; null for another kind.
std::shared_ptr<prob_table> make_trophy_prob_list(pick_enum::index in_kind);
// The table of any kind at a level: soldier, equipment or trophy, as the kind draws.
std::shared_ptr<prob_table> make_prob_list(pick_enum::index in_kind, int in_lv);

// The equipment star roll: r in [0, 1] below 0.1 gives star 5, below 0.25 star 4, below 0.45
// star 3, below 0.7 star 2, else star 1.
int roll_equipment_star(float in_r);
// The share of a star in that roll (0.3, 0.25, 0.2, 0.15, 0.1 for stars 1..5); 0 outside 1..5.
float get_prob_star(int in_star);

}  // namespace ns_pick
