// ns_scene_pvp_basic::scene_pvp_basic: the PvP battle scene: the player's hero and party with the
// attack set against the loaded opponent's with its defence set. On the battle-scene base it makes
// its brain over the thirteen PvP states, its controller and UI holder; every reset (the scene's
// first, and another opponent loaded while it is current) selects both sides' sets and starts the
// flow again at SETTING.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/features/pvp/scene/brain.h"
#include "src/features/pvp/scene/enums.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/model/battle/scene_ingame/scene_with_brain.h"
#include "src/services/game/team_enum.h"

namespace ns_scene_dungeon {
class background;
}  // namespace ns_scene_dungeon

namespace ns_scene_pvp_basic {

class controller;
class game_data;
class state_bridge;
class ui_scene;

// The PvP scene over the battle-scene base, with its brain and its bridge state.
using scene_base = ns_scene_ingame::scene_with_brain<ns_scene_ingame::scene_ingame_abstract, brain, state_bridge>;

class scene_pvp_basic : public scene_base {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.scene_pvp_basic";
  using team_type = ns_team::team_enum::team_type;

  ~scene_pvp_basic() override;

  ns_scene_pvp_basic::controller* controller_concrete() const;
  ui_scene* get_ui_scene() const { return ui_scene_.get(); }
  // The scenery the battle stands on (the dungeons' own), placed at the first battle; none is
  // fine.
  ns_scene_dungeon::background* background() const { return background_.get(); }
  void set_background(ns_scene_dungeon::background* in_background);

  // The attack set for the player, the defence set for the opponent, then the base reset.
  bool reset(bool in_use_reset_time) override;
  // The party, equipment, berserker, skill and badge sets of one side for the PvP scene; false for
  // no side or a negative set.
  static bool reset_set_index(team_type in_team, int in_set_index);
  bool next_stage() override;
  void dispose() override;

 protected:
  bool init_internal() override;
  bool set_state_after_reset(bool in_use_reset_time) override;
  bool refresh_sound() override;

 private:
  std::shared_ptr<ui_scene> ui_scene_;
  engine::ref<ns_scene_dungeon::background> background_;
};

}  // namespace ns_scene_pvp_basic
