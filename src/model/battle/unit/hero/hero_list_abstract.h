// ns_unit::hero::hero_list_abstract: one side's list of hero actors (at most one living hero per
// side). It builds make records from the side's roster (level from the roster entry unless
// given) or from a given level, refusing a record while the side already has a living hero
// (logged, no id taken), and makes the actors through its hero_factory. Heroes are never pooled.
// The three sides: my_hero_list, enemy_hero_list, other_hero_list.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/unit/hero/hero_make_data.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_unit::hero {

class hero_list_abstract : public unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_list_abstract";

  // The base init, then a new hero factory.
  bool init() override;

  // From the side's roster entry (none without is_force); level in_lv when 1 or more, else the
  // entry's, else 1. Null for NONE, no factory, a living hero on the side, or no roster.
  std::shared_ptr<hero_make_data> make_data(hero_enum::index in_index, bool in_is_force, std::int64_t in_lv);
  // With that level and awakening level; null for a level not above 0, NONE, no factory or a
  // living hero on the side.
  std::shared_ptr<hero_make_data> make_data(hero_enum::index in_index, std::int64_t in_lv, std::int64_t in_awakening_lv);
  std::shared_ptr<hero_make_data> make_data(hero_enum::index in_index, std::int64_t in_lv);
  // The side has a living hero; false outside battle.
  bool is_exist_hero() const;
  virtual std::shared_ptr<hero_make_data> make_data_during_battle(hero_enum::index in_index) = 0;

 protected:
  hero_list_abstract(team_type in_team, int in_item_default_id)
      : unit_list_abstract(in_team, in_item_default_id, unit_enum::unit_type::HERO) {}
};

}  // namespace ns_unit::hero
