// ns_ability::ability_container_data: the base of an ability container's entries (a flag, a
// numbers record, or stat values per source), with the source that made it: a team and a unit id
// (-1 for a source that is no unit). Owned by its container.
#pragma once

#include "src/services/game/team_enum.h"

namespace ns_ability {

class ability_container_data {
 public:
  using team_type = ns_team::team_enum::team_type;

  virtual ~ability_container_data() = default;

  team_type maker_team() const { return maker_team_; }
  void set_maker_team(team_type in_value) { maker_team_ = in_value; }
  int maker_unit_id() const { return maker_unit_id_; }
  void set_maker_unit_id(int in_value) { maker_unit_id_ = in_value; }

  // A number for inspection.
  virtual float get_value_debug() const = 0;
  // Whether that source made the entry.
  virtual bool is_proper_maker(team_type in_team, int in_unit_id) const {
    return maker_team_ == in_team && maker_unit_id_ == in_unit_id;
  }

 protected:
  ability_container_data() = default;
  ability_container_data(team_type in_maker_team, int in_maker_unit_id)
      : maker_team_(in_maker_team), maker_unit_id_(in_maker_unit_id) {}
  ability_container_data(const ability_container_data&) = default;
  ability_container_data& operator=(const ability_container_data&) = default;

 private:
  team_type maker_team_ = team_type::NONE;
  int maker_unit_id_ = -1;
};

}  // namespace ns_ability
