// ns_awakening_ability::awakening_ability_mgr: the awakening abilities' facade: the
// team-wide buff part AWAKENING_ABILITY. Plain process-wide manager, main thread only.
// least form: the slots' rolled abilities do not join the team buff yet (they come with the awakening rules).
#pragma once

#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/core/event.h"
#include "src/core/game/scene_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_awakening_ability {

class awakening_ability_mgr {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.awakening_ability_mgr";

  static awakening_ability_mgr& instance();

  // A slot changed (opened, rolled, locked); the hero button's red dot listens.
  ns_custom::event<void(int)> event_refresh;
  bool dispatch_refresh(int in_slot) const { return event_refresh.raise(in_slot); }

  // Rebuilds the part AWAKENING_ABILITY for the side and scene; false (store untouched) for scene
  // or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);

 private:
  awakening_ability_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::AWAKENING_ABILITY};
};

}  // namespace ns_awakening_ability
