// ns_pvp_basic::pvp_game_entry_listener: what PvP does when the main stage's scene starts. Entered
// from the login or the data load, it reports the result kept for a battle a restart cut short
// (the opponent unknown by then) and takes the ended season's and day's results; entered from the
// PvP battle, it reports that battle's kept result (nothing goes out when its end was already
// sent) and opens the lobby again. Subscribed by the registrar; lives for the process. Main
// thread only.
#pragma once

#include "src/framework/core/subscription.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp_basic {

class pvp_game_entry_listener final : public ns_custom::callback::ProcessListener<pvp_game_entry_listener> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_game_entry_listener";

  void onGameSceneEnter(ns_scene::scene_enum::index in_prev_scene);

 private:
  friend class ProcessListener<pvp_game_entry_listener>;
  pvp_game_entry_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_pvp_basic
