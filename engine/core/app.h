// The running application: owns every scene object, the clocks and the frame loop.
//
// One frame (step): frame counter and clocks advance -> a requested scene load happens
// (non-survivors destroyed, the new scene built) -> input systems -> pending start calls ->
// update of every active component (in creation order) -> update systems -> routines ->
// late update -> late systems -> render systems -> end of frame: dead objects and components
// are released. Headless runs call step() directly and are fully deterministic.
// Exactly one app exists at a time; app::current() answers it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object_index.h"
#include "engine/core/routine.h"
#include "engine/core/scene_registry.h"
#include "engine/core/slot_list.h"

namespace engine {

class component;
class game_object;

enum class frame_phase { input, update, late_update, render };

class app {
 public:
  static constexpr float default_frame_seconds = 1.0f / 60.0f;

  app();
  ~app();
  app(const app&) = delete;
  app& operator=(const app&) = delete;

  // The live app, or null.
  static app* current();

  // Runs one frame that took `seconds` of real time.
  void step(float seconds = default_frame_seconds);
  void run_frames(int frames, float seconds_per_frame = default_frame_seconds);
  // Steps fixed frames until `seconds` of unscaled time have passed.
  void run_seconds(double seconds, float seconds_per_frame = default_frame_seconds);
  // Real-time loop for window backends: paces frames to the target frame rate (60 when unset)
  // and runs until keep_going answers false or quit() was called.
  void run_realtime(const std::function<bool()>& keep_going);

  // Clocks. Scaled time advances by the frame's seconds times the time scale.
  float delta_time() const { return delta_time_; }
  float unscaled_delta_time() const { return unscaled_delta_time_; }
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
  // The runner's fast-forward of the scaled clock (1 normally; negative and NaN count as 0). The
  // game's own time scale (its speed, slow motion, pause) applies on top, so the game changing
  // its time scale never undoes a runner's choice.
  float run_speed() const { return run_speed_; }
  void set_run_speed(float speed) { run_speed_ = speed > 0.0f ? speed : 0.0f; }
  // A frame counts at most this many seconds on the scaled clock (a stall never jumps a battle).
  float maximum_delta_time() const { return maximum_delta_time_; }
  void set_maximum_delta_time(float s) { maximum_delta_time_ = s; }
  int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }
  // The number of the frame being run (the first frame is 1); 0 before the first step.
  std::int64_t frame_count() const { return frame_count_; }

  // Scene objects. The first active live object of that name (or tag), in creation order;
  // indexed, so a look-up costs the objects of that name, not the scene.
  game_object* find(std::string_view name) const;
  game_object* find_with_tag(std::string_view tag) const;
  std::vector<game_object*> roots() const;
  std::size_t object_count() const;

  // Scenes.
  scene_registry& scenes() { return scenes_; }
  // Requests a scene: it loads at the start of the next frame. False for an unknown name.
  bool load_scene(const std::string& name);
  const std::string& active_scene() const { return active_scene_; }
  // How many scene loads have happened: tells two loads of the same scene apart.
  std::uint64_t scene_loads() const { return scene_loads_; }
  // Called after each scene load with the scene's name.
  void on_scene_loaded(std::function<void(const std::string&)> listener);

  // Focus: the app loses it when its window is left or minimised (on a phone, when it goes to the
  // background) and regains it when the player comes back. The window raises it from its events;
  // a headless run has no window, so whatever stands in for one (a test) raises it itself.
  // Listeners hear each change once, in the order they were added: set_focus to the state the app
  // is already in raises nothing. The app starts focused.
  bool has_focus() const { return has_focus_; }
  void set_focus(bool in_has_focus);
  int on_focus_changed(std::function<void(bool in_has_focus)> listener);
  void remove_focus_listener(int id);
  std::size_t focus_listener_count() const { return focus_listeners_.size(); }

  // Per-frame systems of the platform layer (input, tweens, rigs, network polling, rendering).
  using system_fn = std::function<void(app&)>;
  int add_system(frame_phase phase, system_fn fn);
  void remove_system(int id);

  // Headless runs (run_frames, run_seconds) step frames as fast as the CPU goes. A system that
  // waits on the outside world (a network request in flight) holds real time meanwhile: those
  // runs then pace their frames so that the unscaled clock never runs ahead of the real one, and
  // a time-out counted in frames means the same seconds as in a window. Counted: every hold
  // needs its release.
  void hold_real_time(bool in_hold);
  bool real_time_held() const { return real_time_holds_ > 0; }
  // What holds real time may wait in the pacing's place, so that an answer does not sit out the
  // rest of the frame: the waiter is called with the real seconds the pacing would sleep, waits
  // at most that long, and answers true as soon as the next frame has something to handle (an
  // answer arrived), false when the time ran out or it has nothing to wait on. After an early
  // answer the next frame starts at once and counts only the part of its seconds that really
  // passed, so the unscaled clock keeps to real time and a frame with nothing arriving is as
  // long as ever. Window runs do not pace and never call it.
  using real_time_waiter = std::function<bool(double in_seconds)>;
  int add_real_time_waiter(real_time_waiter fn);
  void remove_real_time_waiter(int id);

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  friend class component;
  friend class game_object;

  struct system_entry {
    int id;
    frame_phase phase;
    system_fn fn;
  };

  void register_object(std::unique_ptr<game_object> obj);
  void register_component(component* c);
  void unregister_component(component* c);
  void queue_start(component* c) { start_queue_.push_back(c); }
  std::shared_ptr<detail::routine_state> add_routine(component& owner, routine r);
  // Moves a routine to the back of the frame order as if started now (see component).
  void requeue_routine(detail::routine_state& s);
  // Called as an object is destroyed (its subtree one by one): it leaves the indexes at once
  // and its memory goes at the end of the frame.
  void note_dead_object(game_object* obj);
  void note_dead_component(component* c) {
    dead_components_.push_back(c);
    has_dead_ = true;
  }
  void rename(game_object& obj, std::string name, bool tag);
  void run_systems(frame_phase phase);
  // Runs update (or late_update) over the list.
  void tick(detail::slot_list<component*>& list, bool late);
  void run_starts();
  void run_routines();
  void apply_scene_load();
  void flush_dead();
  // After a frame of a headless run: waits while the unscaled clock is ahead of the real one
  // since the hold began (on the waiters, or asleep).
  void pace_while_held();
  // The seconds the next frame of a headless run counts: seconds_per_frame, less what the pacing
  // did not wait after an early answer.
  float paced_frame_seconds(float seconds_per_frame);

  detail::slot_list<std::unique_ptr<game_object>> objects_;
  // Components in creation order that may have an update (late_update): each leaves its list
  // the first time the empty base hook answers for it.
  detail::slot_list<component*> updaters_;
  detail::slot_list<component*> late_updaters_;
  object_index names_{object_index::key_kind::name};
  object_index tags_{object_index::key_kind::tag, "Untagged"};
  std::vector<game_object*> dead_objects_;
  std::vector<component*> dead_components_;  // destroyed on a live object
  std::size_t live_objects_ = 0;
  std::vector<component*> start_queue_;
  std::vector<std::shared_ptr<detail::routine_state>> routines_;
  std::uint64_t next_routine_order_ = 0;
  bool routines_reordered_ = false;  // a requeue since the list was last sorted by order
  std::vector<system_entry> systems_;
  std::vector<std::pair<int, real_time_waiter>> waiters_;
  std::vector<std::function<void(const std::string&)>> scene_listeners_;
  std::vector<std::pair<int, std::function<void(bool)>>> focus_listeners_;
  bool has_focus_ = true;
  scene_registry scenes_;
  std::string active_scene_;
  std::uint64_t scene_loads_ = 0;
  std::string pending_scene_;
  bool scene_pending_ = false;
  bool has_dead_ = false;
  bool quit_requested_ = false;
  bool shutting_down_ = false;
  int next_system_id_ = 1;
  int real_time_holds_ = 0;
  bool pacing_ = false;
  double pace_unscaled_start_ = 0.0;
  double pace_unwaited_ = 0.0;  // seconds the pacing did not wait after an early answer
  std::chrono::steady_clock::time_point pace_real_start_{};
  float delta_time_ = 0.0f;
  float unscaled_delta_time_ = 0.0f;
  double time_ = 0.0;
  double unscaled_time_ = 0.0;
  float time_scale_ = 1.0f;
  float run_speed_ = 1.0f;
  float maximum_delta_time_ = 1.0f / 3.0f;
  int target_frame_rate_ = -1;
  std::int64_t frame_count_ = 0;
};

}  // namespace engine
