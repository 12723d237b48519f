// ns_scene_ingame::brain_abstract: the state machine of a battle scene and the scene's game data.
// A subclass makes both in init(scene), which its constructor calls (C++ cannot reach the
// override from this constructor).
#pragma once

#include <memory>

#include "src/model/battle/scene_ingame/game_data_abstract.h"

namespace ns_scene_ingame {

class scene_ingame_abstract;

class brain_abstract {
 public:
  virtual ~brain_abstract() = default;
  brain_abstract(const brain_abstract&) = delete;
  brain_abstract& operator=(const brain_abstract&) = delete;

  game_data_abstract* game_data() const { return game_data_.get(); }
  // Steps the state machine with the scaled frame time.
  virtual bool update_state(float in_time_elapsed) = 0;
  // True while a fighting state is current.
  virtual bool is_battle_mode() const { return false; }

 protected:
  brain_abstract() = default;
  virtual void init(scene_ingame_abstract* in_scene) = 0;

  std::unique_ptr<game_data_abstract> game_data_;
};

}  // namespace ns_scene_ingame
