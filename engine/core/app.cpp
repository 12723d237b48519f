#include "engine/core/app.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
app* current_app = nullptr;
}

app::app() {
  assert(!current_app && "only one app runs at a time");
  current_app = this;
}

app::~app() {
  shutting_down_ = true;
  for (game_object* root : roots()) root->destroy();
  // Routine frames go before the components they run on.
  routines_.clear();
  start_queue_.clear();
  components_.clear();
  objects_.clear();
  if (current_app == this) current_app = nullptr;
}

app* app::current() { return current_app; }

void app::register_object(std::unique_ptr<game_object> obj) { objects_.push_back(std::move(obj)); }

std::shared_ptr<detail::routine_state> app::add_routine(component& owner, routine r) {
  auto h = r.release();
  if (!h) return nullptr;
  auto state = std::make_shared<detail::routine_state>();
  state->owner_app = this;
  state->owner = &owner;
  h.promise().state = state.get();
  state->stack.push_back(h);
  routines_.push_back(state);
  return state;
}

void app::step(float seconds) {
  if (seconds < 0.0f) seconds = 0.0f;
  ++frame_count_;
  unscaled_delta_time_ = seconds;
  delta_time_ = std::min(seconds, maximum_delta_time_) * time_scale_;
  unscaled_time_ += static_cast<double>(seconds);
  time_ += static_cast<double>(delta_time_);

  apply_scene_load();
  run_systems(frame_phase::input);
  run_starts();
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    component* c = components_[i];
    if (c->enabled_state_ && c->started_ && c->alive()) c->update();
  }
  run_systems(frame_phase::update);
  run_routines();
  const std::size_t m = components_.size();
  for (std::size_t i = 0; i < m; ++i) {
    component* c = components_[i];
    if (c->enabled_state_ && c->started_ && c->alive()) c->late_update();
  }
  run_systems(frame_phase::late_update);
  run_systems(frame_phase::render);
  flush_dead();
}

void app::run_frames(int frames, float seconds_per_frame) {
  for (int i = 0; i < frames && !quit_requested_; ++i) step(seconds_per_frame);
}

void app::run_seconds(double seconds, float seconds_per_frame) {
  const double end = unscaled_time_ + seconds;
  while (unscaled_time_ + 1e-9 < end && !quit_requested_) step(seconds_per_frame);
}

void app::run_realtime(const std::function<bool()>& keep_going) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!quit_requested_ && (!keep_going || keep_going())) {
    const int fps = target_frame_rate_ > 0 ? target_frame_rate_ : 60;
    const auto frame = std::chrono::duration<double>(1.0 / fps);
    auto now = clock::now();
    const auto next = last + std::chrono::duration_cast<clock::duration>(frame);
    if (now < next) {
      std::this_thread::sleep_until(next);
      now = clock::now();
    }
    const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
    last = now;
    step(dt);
  }
}

void app::run_starts() {
  for (std::size_t i = 0; i < start_queue_.size(); ++i) {
    component* c = start_queue_[i];
    if (c->alive()) c->run_start();
  }
  start_queue_.clear();
}

void app::run_routines() {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::routine_state> s = routines_[i];
    if (s->ready(frame_count_, time_, unscaled_time_)) s->resume(frame_count_);
  }
}

int app::add_system(frame_phase phase, system_fn fn) {
  const int id = next_system_id_++;
  systems_.push_back({id, phase, std::move(fn)});
  return id;
}

void app::remove_system(int id) {
  for (auto& s : systems_) {
    if (s.id == id) s.fn = nullptr;
  }
}

void app::run_systems(frame_phase phase) {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].fn) continue;
    system_fn fn = systems_[i].fn;  // a system may add or remove systems while it runs
    fn(*this);
  }
  std::erase_if(systems_, [](const system_entry& s) { return !s.fn; });
}

bool app::load_scene(const std::string& name) {
  if (!scenes_.contains(name)) return false;
  pending_scene_ = name;
  scene_pending_ = true;
  return true;
}

void app::on_scene_loaded(std::function<void(const std::string&)> listener) {
  scene_listeners_.push_back(std::move(listener));
}

void app::apply_scene_load() {
  if (!scene_pending_) return;
  scene_pending_ = false;
  for (game_object* root : roots()) {
    if (!root->survive_) root->destroy();
  }
  flush_dead();
  active_scene_ = pending_scene_;
  if (const auto* b = scenes_.find(active_scene_)) (*b)(*this);
  const auto listeners = scene_listeners_;
  for (const auto& l : listeners) l(active_scene_);
}

void app::flush_dead() {
  std::erase_if(routines_, [](const std::shared_ptr<detail::routine_state>& s) { return s->done || s->stopped; });
  if (!has_dead_) return;
  has_dead_ = false;
  std::erase_if(components_, [](component* c) { return !c->alive(); });
  std::erase_if(start_queue_, [](component* c) { return !c->alive(); });
  for (auto& o : objects_) {
    if (o->alive()) {
      std::erase_if(o->components_, [](const std::unique_ptr<component>& c) { return !c->alive(); });
    } else {
      o->transform_.detach_from_parent();
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<game_object>& o) { return !o->alive(); });
}

game_object* app::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->alive() && o->name() == name && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

game_object* app::find_with_tag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->alive() && o->tag() == tag && o->active_in_hierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<game_object*> app::roots() const {
  std::vector<game_object*> out;
  for (const auto& o : objects_) {
    if (o->alive() && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

std::size_t app::object_count() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); }));
}

}  // namespace engine
