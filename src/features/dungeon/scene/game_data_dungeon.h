// ns_scene_dungeon::game_data_dungeon: the game data of a dungeon run: whether a unit has attacked
// in it (the run's clock starts then). Cleared by every reset.
#pragma once

#include "src/model/battle/scene_ingame/game_data_abstract.h"

namespace ns_scene_dungeon {

class game_data_dungeon : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.game_data_dungeon";

  bool did_game_start() const { return did_game_start_; }
  void set_did_game_start(bool in_value) { did_game_start_ = in_value; }

  bool reset() override {
    game_data_abstract::reset();
    did_game_start_ = false;
    return true;
  }
  bool refresh_after_global_buff_setting() override { return true; }

 protected:
  game_data_dungeon() = default;

 private:
  bool did_game_start_ = false;
};

}  // namespace ns_scene_dungeon
