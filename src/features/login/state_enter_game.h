// ns_scene_login::state_enter_game: the starter-data repairs, the team buffs, then the GAME scene, or the opening story for a new player (one step per update).
#pragma once

#include "src/model/battle/unit/soldier_enum.h"
#include "src/features/login/login_state.h"

namespace ns_scene_login {

class state_enter_game : public login_state {
 public:
  void enter(scene_login* in_owner) override;
  void execute(scene_login* in_owner, float in_time_elapsed) override;
  // Repairs what a player must own; true.
  bool check_exception();
  // The first armour, worn in the campaign, for a player who wears none; false when nothing changed.
  static bool check_add_armor();
  // A save from before parties were kept has none: the starter soldiers the player owns take
  // their slots of the GAME scene's current party, as a new player's do. Nothing (false) when
  // the parties were read from a save (a party emptied by the player stays empty) or the party
  // has a member.
  static bool check_seat_starters();
  // False for NONE, a soldier owned already or one that cannot be added; else adds it and puts
  // it into that slot of the GAME scene's current party.
  bool check_add_soldier(ns_unit::soldier::soldier_enum::index in_soldier_index, int in_slot);
  bool next_scene();

 private:
  int current_index_ = -1;
};

}  // namespace ns_scene_login
