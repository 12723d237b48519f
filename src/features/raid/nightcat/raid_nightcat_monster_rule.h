// ns_raid_nightcat::raid_nightcat_monster_rule: what the night cat raid adds to its monsters: the
// boss's HP as the raid keeps it (raid_nightcat_mgr), shared by every monster of the scene; no
// element and no difficulty abilities. The raid folder registers it. Stateless.
#pragma once

#include "src/model/battle/unit/monster/scene_monster_rule.h"

namespace ns_raid_nightcat {

class raid_nightcat_monster_rule : public ns_unit::monster::scene_monster_rule {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_monster_rule";

  ns_scene::scene_enum::index scene_index() const override { return ns_scene::scene_enum::index::RAID_NIGHTCAT; }
  property get_monster_property() const override { return property::NONE; }
  bool make_monster_ability(ns_ability::ability_container*, property) const override { return false; }
  // raid_nightcat_mgr's remaining and maximum HP.
  const number* monster_hp() const override;
  const number* monster_hp_max() const override;
};

}  // namespace ns_raid_nightcat
