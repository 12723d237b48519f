// ns_team::util_pos_pvp_basic: where the PvP opponent's units stand: the mirror of my side's line
// shifted OFFSET_X beyond the right edge of the screen, its hero in front and its party's
// soldiers behind it (to its right) 1.5 units apart in slot order. Stateless; owned by the
// enemy's query object.
#pragma once

#include "src/services/game/team_enum.h"
#include "src/framework/core/rect.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class util_pos_pvp_basic {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_pvp_basic";
  static constexpr float OFFSET_X = 40.0f;

  // False for none, without camera, or for a kind other than hero and soldier.
  bool refresh_pos(ns_unit::unit* in_unit) const;
  bool set_pos_hero(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const;
  // False for a soldier not in the opponent's party.
  bool set_pos_soldier(ns_unit::unit* in_unit, const ns_rect::rect& in_camera_rect) const;

  // The slot of the soldier in its side's party of the current scene's current set; -1 when it
  // is not in the party (or the side has none).
  static int get_party_slot(team_enum::team_type in_team, const ns_unit::unit* in_unit);
  // The middle line, 1.5 higher for a flying soldier, which is drawn above the hero (3) while a
  // walking one is drawn below it (1).
  static void set_soldier_line(ns_unit::unit* in_unit);
};

}  // namespace ns_team
