// ns_team::util_team_my: the query object of MY_TEAM (see util_team_abstract); its container is
// the battle manager's my_team. It places my side's units as they enter from the left edge of
// the screen: the hero 1 unit left of it, the party's soldiers behind the hero 1.5 units apart in
// slot order, flying soldiers 1.5 higher and drawn above the hero. Shared, made on first use.
#pragma once

#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/framework/core/rect.h"

namespace ns_team {

class util_team_my : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_my";

  static util_team_my& instance();

  team_abstract* team() const override;

  using util_team_abstract::refresh_unit_pos;
  // Only a first placement moves a unit (any other answers true, the unit where it is); false
  // without camera, for a kind other than hero and soldier, or a soldier not in the party.
  bool refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) override;
  bool set_pos_hero(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const;
  bool set_pos_soldier(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const;

 private:
  util_team_my() { init(); }
};

}  // namespace ns_team
