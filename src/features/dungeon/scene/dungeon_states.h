// The fourteen states of a dungeon run, generic over the dungeon's scene class S
// (ns_scene_dungeon_dwarf::scene_dungeon_dwarf and its sisters), each registered by its dungeon's
// brain under enums::state_type. A state is a state<S*>: enter, execute with the scaled frame time,
// exit, dispose (nothing). Every change goes through S::change_state(type, required), which the
// state_helper refuses for the current state or a wrong required one; an enter that changes state
// again nests, so one frame can run SETTING, MAKE_MY_TEAM and beyond.
//
// What S offers the states: controller_type (its controller class) and controller_concrete(),
// change_state, get_state, is_first_game_in_this_session(), background(), game_data_dungeon(),
// update_game(elapsed, cooldowns), reset_enemy() and the static run() (its dungeon_run_def). The
// dwarf's controller also has make_dwarf(x), which its enemy-making state uses.
//
// The run: SETTING -> MAKE_MY_TEAM -> (first game: CHAPTER_LOAD -> CHAPTER_CHANGE) -> MAKE_ENEMY_TEAM
// -> MAKE_ETC -> READY -> BATTLE (the key is spent) -> CLEAR or FAIL -> RESULT; leaving walks
// CHAPTER_LOAD -> CHAPTER_CHANGE -> SCENE_CHANGE; BRIDGE is a timed hop; IDLE waits for the leave
// that follows a key shortage. The bodies are in dungeon_states_impl.h, which only each dungeon's
// brain source reads.
#pragma once

#include "src/features/dungeon/scene/enums.h"
#include "src/framework/core/state.h"
#include "src/model/battle/scene_ingame/util_game_end_checker.h"
#include "src/services/game/team_enum.h"

namespace ns_scene_dungeon {

// The common base of the fourteen: dispose does nothing.
template <class S>
class state_dungeon : public state<S*> {
 public:
  using state_type = enums::state_type;
  void enter(S* in_scene) override { (void)in_scene; }
  void execute(S* in_scene, float in_time_elapsed) override { (void)in_scene, (void)in_time_elapsed; }
  void exit(S* in_scene) override { (void)in_scene; }
  void dispose() override {}
};

// Makes the queued units of a side, at least one, until the summed scaled frame delta passes half
// a second; true while some may be left. The first made takes in_first_x (then 0: behind the last).
bool make_budget(ns_team::team_enum::team_type in_team, bool in_is_first, float in_first_x);

template <class S>
class state_idle : public state_dungeon<S> {};

template <class S>
class state_bridge : public state_dungeon<S> {
 public:
  using state_type = enums::state_type;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;

  float total_time() const { return total_time_; }
  float time() const { return time_; }
  void set_time(float in_value) { time_ = in_value; }
  state_type next_state() const { return next_state_; }
  void set_next_state(state_type in_value) { next_state_ = in_value; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool in_value) { use_origin_time_ = in_value; }
  bool go_next_state(S* in_scene) const;

 private:
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  state_type next_state_ = state_type::NONE;
  bool use_origin_time_ = false;
};

template <class S>
class state_chapter_load : public state_dungeon<S> {
 public:
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  bool load_chapter(S* in_scene) const;
};

template <class S>
class state_chapter_change : public state_dungeon<S> {
 public:
  static constexpr float CAMERA_MARGIN = 0.3f;
  static constexpr float CAMERA_ACCELERATION = 200.0f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  bool set_buffer_mode(S* in_scene) const;
  bool set_camera_move(S* in_scene) const;
  bool next_state(S* in_scene) const;
};

template <class S>
class state_make_my_team : public state_dungeon<S> {
 public:
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  static bool is_enable_make_reserved_items(const S* in_scene);
  bool next_state(S* in_scene) const;
};

template <class S>
class state_make_enemy_team : public state_dungeon<S> {
 public:
  // How many dwarfs the dwarf dungeon makes at once.
  static constexpr int DWARF_FIRST_COUNT = 10;
  // How far past the view's right edge a re-entered run's first enemy stands.
  static constexpr float START_POS_OFFSET = 5.0f;
  static constexpr float START_POS_RATIO = 0.7f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  static float get_start_pos_x(const S* in_scene);
  float pos_x() const { return pos_x_; }

 private:
  float pos_x_ = 0.0f;
  bool is_making_ = false;
};

template <class S>
class state_make_etc : public state_dungeon<S> {
 public:
  void enter(S* in_scene) override;
};

template <class S>
class state_ready : public state_dungeon<S> {
 public:
  static constexpr float TOTAL_TIME = 0.0f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

template <class S>
class state_battle : public state_dungeon<S> {
 public:
  state_battle() { init(); }
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
  void exit(S* in_scene) override;
  void init() { util_game_end_checker_ = ns_scene_ingame::util_game_end_checker{}; }
  bool reset_game_end_checker() { return util_game_end_checker_.reset(); }
  bool update_game_end_checker(float in_time_elapsed, ns_scene_ingame::controller_abstract* in_controller) {
    return util_game_end_checker_.update(in_time_elapsed, in_controller);
  }

 private:
  ns_scene_ingame::util_game_end_checker util_game_end_checker_;
};

template <class S>
class state_setting : public state_dungeon<S> {
 public:
  void enter(S* in_scene) override;
};

// CLEAR waits TARGET_TIME of unscaled time (whatever the game speed); FAIL shows RESULT on its
// first update.
template <class S>
class state_end : public state_dungeon<S> {
 public:
  using state_type = enums::state_type;
  bool is_time_up() const { return is_time_up_; }
  float time() const { return time_; }

 protected:
  // The end-of-run rules: the clock stops, the run is paid and unlocked.
  bool end_run(S* in_scene);
  // True once TARGET_TIME has passed on this update.
  bool step(float in_target_time);

  float time_ = 0.0f;
  bool is_time_up_ = false;
};

template <class S>
class state_clear : public state_end<S> {
 public:
  static constexpr float TARGET_TIME = 1.0f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
};

template <class S>
class state_fail : public state_end<S> {
 public:
  static constexpr float TARGET_TIME = 0.0f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;
};

template <class S>
class state_result : public state_dungeon<S> {
 public:
  void enter(S* in_scene) override;
};

template <class S>
class state_scene_change : public state_dungeon<S> {
 public:
  static constexpr float MAX_TIME = 5.0f;
  void enter(S* in_scene) override;
  void execute(S* in_scene, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_dungeon
