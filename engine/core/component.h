// Base of every behaviour attached to a scene object.
//
// Lifecycle, called by the engine only (subclasses override the protected hooks):
//   awake       once, when the object is first active in the hierarchy (at add, if it is)
//   on_enable   each time the component becomes enabled and its object active
//   start       once, before its first update (the frame after it was enabled, or the same
//               frame when enabled before that frame's update phase)
//   update      every frame while enabled and active
//   late_update every frame, after every update and every routine
//   on_disable  when disabled, deactivated or destroyed while enabled
//   on_destroy  once, when destroyed (only if awake ran)
// Destroying runs on_disable and on_destroy at once; the component reads as dead from then on
// and its memory is released at the end of the frame. Routines started on a component stop
// when it is disabled or destroyed.
// The base hooks are empty. The base update and late_update also tell the engine that the class
// has none, so it stops calling them on that component: an override never calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/slot_list.h"

namespace engine {

class app;
class game_object;
class transform;

class component : public object {
 public:
  ~component() override;

  game_object& game_obj() const { return *owner_; }
  engine::transform& transform() const;
  engine::app& app() const { return *app_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  // Enabled, alive and its object active in the hierarchy: the state in which it updates.
  bool is_active_and_enabled() const { return enabled_state_; }

  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;

  // Starts a routine on this component: it runs at once up to its first wait, then resumes once
  // per frame after the updates. Refused (an empty handle) while the component is not active.
  routine_handle start_routine(routine r);
  // Moves a waiting routine of this component to the back of the frame order, as if it had
  // been started now: it next resumes on a later frame, after the routines already waiting.
  // False (nothing moves) when it has finished, was stopped, is running right now or is
  // another component's.
  bool requeue_routine(const routine_handle& h);
  void stop_routine(routine_handle& h);
  void stop_all_routines();

  // Removes this component from its object (see the lifecycle above).
  void destroy();

 protected:
  component() = default;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() { no_update_ = true; }
  virtual void late_update() { no_late_update_ = true; }
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  friend class game_object;
  friend class app;

  void refresh_state();  // applies awake / on_enable / on_disable after any activity change
  void run_start();
  void run_destroy();
  void retire();  // reads as dead from now on and leaves the frame's lists

  game_object* owner_ = nullptr;
  engine::app* app_ = nullptr;
  std::uint32_t type_id_ = 0;                    // the exact type's id (component_type.h)
  std::uint32_t update_slot_ = detail::no_slot;  // in the app's update list, or detail::no_slot
  std::uint32_t late_slot_ = detail::no_slot;
  bool enabled_ = true;
  bool enabled_state_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool destroying_ = false;
  bool no_update_ = false;       // the class has no update of its own
  bool no_late_update_ = false;  // nor a late_update
  std::vector<std::weak_ptr<detail::routine_state>> routines_;
  // The list's size at which a start next sweeps out the finished and stopped routines: twice
  // what the last sweep kept, so a start costs the same however many routines are held.
  std::size_t routines_sweep_at_ = 8;
};

}  // namespace engine

#include "engine/core/game_object.h"
