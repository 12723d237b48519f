// ns_unit::soldier::local_ability_have_data: the owned-ability table "data/soldier_ability_have"
// (label "soldier ability_have_data"): each valid row replaces its soldier's default ability.
// Loaded right after "data/soldier" and dropped once every table is loaded; lazy process-wide
// singleton.
#pragma once

#include "src/model/battle/unit/soldier/local_ability_data.h"

namespace ns_unit::soldier {

class local_ability_have_data : public local_ability_data {
 public:
  static constexpr const char* TAG = "soldier ability_have_data";
  static constexpr const char* FILENAME = "data/soldier_ability_have";

  static local_ability_have_data& instance() {
    static local_ability_have_data table;
    return table;
  }

 private:
  local_ability_have_data() : local_ability_data(TAG, FILENAME, false) {}
};

}  // namespace ns_unit::soldier
