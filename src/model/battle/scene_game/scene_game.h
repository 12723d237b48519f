// ns_scene_game::scene_game: the main stage, the endless idle campaign. On the battle-scene base
// it makes its brain over the 14 stage states, its controller and UI holder, asks the servers for
// what the stage shows when it starts, and closes each cycle of the loop in next_stage (garbage
// collected every 150th cycle, the whole scene reloaded every 1000th), then picks the first state
// of the next cycle: the chapter transition after a chapter change or around a vorun fight, else
// SETTING. Back from the background it checks the session and refreshes from the server's clock.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/model/battle/scene_game/brain.h"
#include "src/model/battle/scene_game/enums.h"
#include "src/model/battle/scene_game/state_bridge.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/model/battle/scene_ingame/scene_with_brain.h"

namespace ns_scene_game {

class background;
class controller;
class game_data;
class ui_scene;

// The main stage over the battle-scene base, with its brain and its bridge state.
using scene_base = ns_scene_ingame::scene_with_brain<ns_scene_ingame::scene_ingame_abstract, brain, state_bridge>;

class scene_game : public scene_base {
 public:
  static constexpr const char* TAG = "ns_scene_game.scene_game";
  using state_type = enums::state_type;
  static constexpr int GC_COLLECT_CYCLES = 150;
  static constexpr int DELAY_SCENE_CYCLES = 1000;

  ~scene_game() override;

  background* get_background() const { return background_.get(); }
  void set_background(background* in_background);
  ui_scene* get_ui_scene() const { return ui_scene_.get(); }
  bool did_camera_move_chapter_change() const { return did_camera_move_chapter_change_; }
  void set_did_camera_move_chapter_change(bool in_value) { did_camera_move_chapter_change_ = in_value; }
  int gc_collect_check_count() const { return gc_collect_check_count_; }
  int delay_scene_count() const { return delay_scene_count_; }

  ns_scene_game::controller* controller_concrete() const;

  bool refresh(bool in_is_init) const;
  bool set_after_scene_change() const;
  void onTimeGetAns() const { refresh(false); }
  // Back from the background: the server is asked whether the session still holds (maintenance,
  // a ban, another login) and for its clock, whose answer refreshes what the server keeps for the
  // stage. Going to the background does nothing.
  void onAppFocus(bool in_has_focus);

  bool reset(bool in_use_reset_time) override;
  bool next_stage() override;
  bool check_delay_scene();
  bool gc_collect_check();
  bool dispose_ui_scene();
  void dispose() override;

 protected:
  bool init_internal() override;
  bool set_state_after_reset(bool in_use_reset_time) override;
  bool refresh_sound() override;

 private:
  engine::ref<background> background_;
  std::shared_ptr<ui_scene> ui_scene_;
  bool did_camera_move_chapter_change_ = false;
  int gc_collect_check_count_ = 0;
  int delay_scene_count_ = 0;
};

}  // namespace ns_scene_game
