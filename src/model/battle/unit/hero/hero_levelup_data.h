// ns_unit::hero::hero_levelup_data: one row of "data/hero_levelup": a stat the player buys with
// gold, its price rule (first price and rise per level; -1 when the file omits them, which
// refuses every level), its cap and the ability each level gives.
#pragma once

#include "src/model/battle/unit/hero/hero_stat_data.h"
#include "src/model/battle/unit/hero/json_levelup_data.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_unit::hero {

class hero_levelup_data : public hero_stat_data<hero_enum::levelup_index> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_levelup_data";

  int cost_base() const { return cost_base_; }
  int cost_add() const { return cost_add_; }

  // False for no record.
  bool load(const json_levelup_data* in_data) {
    if (!in_data) return false;
    cost_base_ = in_data->c_b;
    cost_add_ = in_data->c_a;
    return load_stat(in_data);
  }

 private:
  int cost_base_ = -1;
  int cost_add_ = -1;
};

}  // namespace ns_unit::hero
