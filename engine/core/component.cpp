/*
 * Moves a component through its life by comparing the state it should have with the state its
 * hooks last saw. Changes of activity go through refresh_state, which queues start with the app
 * instead of calling it. Hooks may call back into the component, so each flag is set before the
 * hook it guards.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

namespace engine {

namespace detail {
std::uint32_t next_component_type_id() {
  static std::uint32_t next = 1;
  return next++;
}
}  // namespace detail

component::~component() = default;

engine::transform& component::transform() const { return owner_->transform(); }

void component::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  refresh_state();
}

void component::refresh_state() {
  if (!alive() || destroying_) return;
  bool active = owner_->active_in_hierarchy();
  // enabled_ plays no part here: a disabled component on an active object still awakes. The hook
  // may destroy the component or deactivate its object, hence the second look at both.
  if (active && !awoken_) {
    awoken_ = true;
    awake();
    if (!alive() || destroying_) return;
    active = owner_->active_in_hierarchy();
  }
  const bool should = active && enabled_;
  if (should != enabled_state_) owner_->transform().note_change();
  if (should && !enabled_state_) {
    enabled_state_ = true;
    if (!started_ && !start_queued_) {
      start_queued_ = true;
      app().queue_start(this);
    }
    on_enable();
  } else if (!should && enabled_state_) {
    enabled_state_ = false;
    stop_all_routines();
    on_disable();
  }
}

void component::run_start() {
  // Cleared even when start is then refused, so a component disabled while queued can queue again
  // when next enabled.
  start_queued_ = false;
  if (!alive() || destroying_ || !enabled_state_ || started_) return;
  started_ = true;
  start();
}

void component::run_destroy() {
  if (destroying_ || !alive()) return;
  // From here a nested destroy or set_enabled runs no hooks.
  destroying_ = true;
  if (enabled_state_) {
    enabled_state_ = false;
    stop_all_routines();
    on_disable();
  }
  stop_all_routines();
  if (awoken_) on_destroy();
  retire();
}

void component::retire() {
  mark_dead();
  owner_->transform().note_change();
  app_->unregister_component(this);
  app_->note_dead_component(this);
}

void component::destroy() { run_destroy(); }

routine_handle component::start_routine(routine r) {
  if (!alive() || destroying_ || !enabled_state_) return {};
  auto state = app().add_routine(*this, std::move(r));
  if (!state) return {};
  if (routines_.size() >= routines_sweep_at_) {
    std::erase_if(routines_, [](const std::weak_ptr<detail::routine_state>& w) {
      auto s = w.lock();
      return !s || s->done || s->stopped;
    });
    // If 6 routines survive a sweep, the next one waits for 12 entries; if 3 survive, for 8.
    routines_sweep_at_ = std::max<std::size_t>(8, routines_.size() * 2);
  }
  // Listed before its first step, so a stop_all_routines called within that step reaches it too.
  routines_.push_back(state);
  state->resume(app().frame_count());
  return routine_handle(state);
}

bool component::requeue_routine(const routine_handle& h) {
  detail::routine_state* s = h.peek();
  if (!s || s->owner != this || s->stopped || s->done || s->executing) return false;
  app().requeue_routine(*s);
  return true;
}

void component::stop_routine(routine_handle& h) { h.stop(); }

void component::stop_all_routines() {
  for (auto& w : routines_) {
    if (auto s = w.lock()) s->stopped = true;
  }
  routines_.clear();
}

}  // namespace engine
