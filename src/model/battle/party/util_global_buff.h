// ns_party::util_global_buff: the party's property bonus: for each property its members share,
// a team-wide attack bonus against the property that one is strong against, 0.03 for one member,
// 0.10 for two, 0.20 for three or more. It follows the scene's current party. Stateless; the
// soldiers' team-wide buffs publish it and the party facade shows it.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_party {

class util_global_buff {
 public:
  static constexpr const char* TAG = "ns_party.util_global_buff";
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;

  // How many members of the party have one property.
  struct type_count_data {
    ns_property::property_enum::index property = ns_property::property_enum::index::NONE;
    int count = 0;
  };
  using count_list = std::vector<type_count_data>;

  // One bonus per property present, in the order the properties first occur in slot order; null
  // for a missing store or party or a party without members of a property.
  std::shared_ptr<ability_list> make_party_buff(ns_scene::scene_enum::index in_scene,
                                                ns_team::team_enum::team_type in_team) const;
  // The members' properties with their counts; null for a missing store or party.
  std::shared_ptr<count_list> make_property_list(ns_scene::scene_enum::index in_scene,
                                                 ns_team::team_enum::team_type in_team) const;
  // The team-wide attack bonus against the property's strong property; NONE without a row or one.
  static ns_ability::ability_enum::index get_ability_index(ns_property::property_enum::index in_property);
  // 0 below 1, 0.03, 0.10, then 0.20 for three or more.
  static float get_buff_ratio(int in_count);
  // The first entry of that property; null for no list, NONE or none.
  static type_count_data* get_type_count_data(count_list* in_list, ns_property::property_enum::index in_property);
};

}  // namespace ns_party
