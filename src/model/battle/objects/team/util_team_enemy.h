// ns_team::util_team_enemy: the query object of ENEMY_TEAM (see util_team_abstract); its
// container is the battle manager's enemy_team. It places the enemy's units by the current
// scene's rule: the dwarf, flame and gate dungeons line them up at the right end of the enemy
// line, the vorun dungeon puts its vorun at the camera's right edge on the bottom line, PvP
// mirrors my side's line beyond the right edge of the screen, and the main stage and the raid
// put each new enemy to the right of the one before. The rules keep what they remember for the
// whole process; the main stage's rule is made with the object, the others on first use.
// Shared, made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/team/util_pos_dungeon_dwarf.h"
#include "src/model/battle/objects/team/util_pos_dungeon_flame.h"
#include "src/model/battle/objects/team/util_pos_dungeon_gate.h"
#include "src/model/battle/objects/team/util_pos_dungeon_vorun.h"
#include "src/model/battle/objects/team/util_pos_normal_enemy.h"
#include "src/model/battle/objects/team/util_pos_pvp_basic.h"
#include "src/model/battle/objects/team/util_pos_raid_nightcat.h"
#include "src/model/battle/objects/team/util_team_abstract.h"

namespace ns_team {

class util_team_enemy : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_enemy_team";

  static util_team_enemy& instance();

  // The count store and the main stage's rule.
  void init() override;
  team_abstract* team() const override;

  using util_team_abstract::refresh_unit_pos;
  // The current scene's rule; false for none.
  bool refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) override;
  bool refresh_unit_pos_dungeon_dwarf(ns_unit::unit* in_unit, float in_x);
  bool refresh_unit_pos_dungeon_flame(ns_unit::unit* in_unit, float in_x);
  bool refresh_unit_pos_dungeon_gate(ns_unit::unit* in_unit, float in_x);
  bool refresh_unit_pos_pvp_basic(ns_unit::unit* in_unit);
  bool refresh_unit_pos_dungeon_vorun(ns_unit::unit* in_unit, bool in_is_first);
  bool refresh_uni_pos_normal(ns_unit::unit* in_unit, bool in_is_first);
  // The main stage's remembered x becomes the camera's right edge (after the floating-origin
  // shift and at the end of a chapter change); false without its rule.
  bool reset_prev_unit_pos_using_camera();

  util_pos_normal_enemy* util_pos_normal_enemy_rule() const { return util_pos_normal_enemy_.get(); }

 private:
  util_team_enemy() { init(); }

  std::unique_ptr<util_pos_normal_enemy> util_pos_normal_enemy_;
  std::unique_ptr<util_pos_pvp_basic> util_pos_pvp_basic_;
  std::unique_ptr<util_pos_dungeon_dwarf> util_pos_dungeon_dwarf_;
  std::unique_ptr<util_pos_dungeon_flame> util_pos_dungeon_flame_;
  std::unique_ptr<util_pos_dungeon_gate> util_pos_dungeon_gate_;
  std::unique_ptr<util_pos_dungeon_vorun> util_pos_dungeon_vorun_;
  std::unique_ptr<util_pos_raid_nightcat> util_pos_raid_nightcat_;
};

}  // namespace ns_team
