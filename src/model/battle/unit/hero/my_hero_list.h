// ns_unit::hero::my_hero_list: the hero list of MY_TEAM (ids above ITEM_DEFAULT_ID_HERO_LIST_MY_TEAM).
#pragma once

#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit::hero {

class my_hero_list : public hero_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.my_hero_list";

  // Makes the fallen hero's record again (the unit core then refuses to remake it); false for
  // no record, an HP ratio not above 0 or no unit index.
  bool revival(const unit_revival_data* in_revival_data) override;
  std::shared_ptr<hero_make_data> make_data_during_battle(hero_enum::index in_index) override {
    return make_data(in_index, true, -1);
  }

 protected:
  friend class unit_list_abstract;
  my_hero_list() : hero_list_abstract(ns_team::team_enum::team_type::MY_TEAM, unit_enum::ITEM_DEFAULT_ID_HERO_LIST_MY_TEAM) {}
};

}  // namespace ns_unit::hero
