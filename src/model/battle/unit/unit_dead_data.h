// ns_unit::unit_dead_data: the notice of one death that the battle manager hands to its
// unit-dead listeners: who died (kind, row, team, id), where it stood and the centre of its body.
// A plain value, never changed.
#pragma once

#include "engine/core/vec2.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

class unit_dead_data {
 public:
  unit_dead_data(unit_enum::unit_type in_unit_type, int in_unit_index, ns_team::team_enum::team_type in_team,
                 engine::vec2 in_unit_pos, engine::vec2 in_unit_center_pos, int in_unit_id)
      : unit_type_(in_unit_type),
        unit_index_(in_unit_index),
        team_(in_team),
        unit_pos_(in_unit_pos),
        unit_center_pos_(in_unit_center_pos),
        unit_id_(in_unit_id) {}

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  ns_team::team_enum::team_type team() const { return team_; }
  engine::vec2 unit_pos() const { return unit_pos_; }
  engine::vec2 unit_center_pos() const { return unit_center_pos_; }
  int unit_id() const { return unit_id_; }

 private:
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::team_type::NONE;
  engine::vec2 unit_pos_{};
  engine::vec2 unit_center_pos_{};
  int unit_id_ = -1;
};

}  // namespace ns_unit
