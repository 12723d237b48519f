// The animation state of one rig: tracks of animation entries advanced by the rig's clock,
// with event and completion notifications.
//
// An entry's events fire in the update in which its time reaches them (in time order, several
// in one update when the clock runs fast), never while the clock stands still. A non-looping
// entry completes once, when its time reaches the animation's length, and then holds its last
// pose; a looping entry runs its events every pass and never completes (unless
// complete_looping is set: then it completes once, at the end of its first pass). Setting an
// animation replaces the track's entry: the old entry raises nothing more, even in the middle
// of an update. Listeners may set animations, clear tracks and remove listeners while they
// are called; a listener removed during a notification is not called again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/rig_data.h"

namespace engine {

class rig_track_entry {
 public:
  const rig_animation_data* animation() const { return animation_; }
  // "" without animation.
  const std::string& animation_name() const;
  int track_index() const { return track_; }
  bool loop() const { return loop_; }
  float mix_duration() const { return mix_duration_; }
  void set_mix_duration(float s) { mix_duration_ = s; }
  // Seconds this entry has played on its clock (passes of a loop add up).
  double track_time() const { return track_time_; }
  bool is_complete() const { return complete_; }

 private:
  friend class rig_state;
  const rig_animation_data* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  bool complete_ = false;
  float mix_duration_ = 0.0f;
  double track_time_ = 0.0;
  double pass_time_ = 0.0;  // within the current pass
};

// One raised event: its definition (name), its value and its key's time in the animation.
struct rig_event {
  const rig_event_data* data = nullptr;
  int int_value = 0;
  float time = 0.0f;
};

class rig_state {
 public:
  using event_listener = std::function<void(const rig_track_entry&, const rig_event&)>;
  using complete_listener = std::function<void(const rig_track_entry&)>;

  explicit rig_state(std::shared_ptr<const rig_data> data);

  const std::shared_ptr<const rig_data>& data() const { return data_; }

  // The new entry of the track, or null (nothing changed) for an unknown animation or a
  // negative track. Its mix duration starts at default_mix.
  std::shared_ptr<rig_track_entry> set_animation(int track, std::string_view name, bool loop);
  std::shared_ptr<rig_track_entry> current(int track) const;
  void clear_track(int track);
  void clear_tracks();

  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s; }
  float default_mix() const { return default_mix_; }
  void set_default_mix(float s) { default_mix_ = s; }
  bool complete_looping() const { return complete_looping_; }
  void set_complete_looping(bool v) { complete_looping_ = v; }

  // Each answers an id for remove_listener.
  int add_event_listener(event_listener fn);
  int add_complete_listener(complete_listener fn);
  bool remove_listener(int id);

  // Advances every track by dt seconds times the time scale.
  void update(float dt);

 private:
  struct listener {
    int id = 0;
    event_listener on_event;
    complete_listener on_complete;
    bool removed = false;
  };

  void advance(const std::shared_ptr<rig_track_entry>& e, double d);
  // Raises the keys in [from, to) — or [from, to] when `through_end` — and answers whether the
  // entry is still current afterwards.
  bool raise_events(const std::shared_ptr<rig_track_entry>& e, double from, double to, bool through_end);
  bool raise_complete(const std::shared_ptr<rig_track_entry>& e);
  bool is_current(const std::shared_ptr<rig_track_entry>& e) const;

  std::shared_ptr<const rig_data> data_;
  std::vector<std::shared_ptr<rig_track_entry>> tracks_;
  std::vector<std::shared_ptr<listener>> listeners_;
  int next_listener_id_ = 1;
  float time_scale_ = 1.0f;
  float default_mix_ = 0.0f;
  bool complete_looping_ = false;
};

}  // namespace engine
