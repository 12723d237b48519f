// ns_ability::ability_container_data_bool: a container entry of an ETC ability: a flag that the
// ability is held, kept by its first maker.
#pragma once

#include "src/model/battle/rules/ability/ability_container_data.h"

namespace ns_ability {

class ability_container_data_bool : public ability_container_data {
 public:
  ability_container_data_bool(team_type in_maker_team, int in_maker_unit_id, bool in_is_ok)
      : ability_container_data(in_maker_team, in_maker_unit_id), is_ok_(in_is_ok) {}
  ability_container_data_bool(const ability_container_data_bool&) = default;

  bool is_ok() const { return is_ok_; }
  void set_is_ok(bool in_value) { is_ok_ = in_value; }

  float get_value_debug() const override { return 1.0f; }

 private:
  bool is_ok_ = false;
};

}  // namespace ns_ability
