// ns_unit::unit_stat_buff_info: one buff entry of a stat item: its id, its amount (a ratio in the
// ratio list, a flat amount in the value list), where it comes from and which unit made it.
// Made by the item when a buff is pushed, owned by the list that holds it; never changed after.
#pragma once

#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

class unit_stat_buff_info {
 public:
  unit_stat_buff_info() = default;
  unit_stat_buff_info(int in_id, float in_ratio, stat_enum::buff_type in_buff_type,
                      ns_team::team_enum::team_type in_maker_team, int in_maker_unit_id)
      : id_(in_id),
        ratio_(in_ratio),
        buff_type_(in_buff_type),
        maker_team_(in_maker_team),
        maker_unit_id_(in_maker_unit_id) {}

  int id() const { return id_; }
  float ratio() const { return ratio_; }
  stat_enum::buff_type buff_type() const { return buff_type_; }
  ns_team::team_enum::team_type maker_team() const { return maker_team_; }
  int maker_unit_id() const { return maker_unit_id_; }

 private:
  int id_ = -1;
  float ratio_ = 0.0f;
  stat_enum::buff_type buff_type_ = stat_enum::buff_type::NONE;
  ns_team::team_enum::team_type maker_team_ = ns_team::team_enum::team_type::NONE;
  int maker_unit_id_ = -1;
};

}  // namespace ns_unit
