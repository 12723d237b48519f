// ns_unit::hero::hero_data: one row of the hero table "data/hero" (the unit values every kind
// shares; the hero's own values come with the hero tables). Read-only once the table holds it.
#pragma once

#include "src/battle/unit/hero_enum.h"
#include "src/battle/unit/unit_local_data.h"

namespace ns_unit::hero {

struct hero_data : unit_local_data {
  static constexpr const char* TAG = "ns_unit.hero.hero_data";

  hero_enum::index hero_index() const { return static_cast<hero_enum::index>(index()); }
};

}  // namespace ns_unit::hero
