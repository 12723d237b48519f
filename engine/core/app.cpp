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

constexpr std::size_t prefetch_distance = 16;
constexpr std::size_t dead_prefetch_distance = 4;  // each asks for a whole object
// The component's first two cache lines: the engine's part, and the start of the subclass's
// own fields, which follow it.
inline void prefetch(const void* p) {
  if (!p) return;
  __builtin_prefetch(p);
  __builtin_prefetch(static_cast<const char*>(p) + 64);
}
}  // namespace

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
  updaters_.clear();
  late_updaters_.clear();
  dead_objects_.clear();
  dead_components_.clear();
  names_.clear();
  tags_.clear();
  objects_.clear();
  if (current_app == this) current_app = nullptr;
}

app* app::current() { return current_app; }

void app::register_object(std::unique_ptr<game_object> obj) {
  game_object& o = *obj;
  o.slot_ = objects_.add(std::move(obj));
  ++live_objects_;
  names_.add(o);
  // A new object carries the default tag, which the tag index leaves out: set_tag indexes it.
  assert(!tags_.indexes(o.tag()));
}

void app::register_component(component* c) {
  c->update_slot_ = updaters_.add(c);
  c->late_slot_ = late_updaters_.add(c);
}

void app::unregister_component(component* c) {
  if (c->update_slot_ != detail::no_slot) updaters_.take(c->update_slot_);
  if (c->late_slot_ != detail::no_slot) late_updaters_.take(c->late_slot_);
  c->update_slot_ = detail::no_slot;
  c->late_slot_ = detail::no_slot;
}

void app::note_dead_object(game_object* obj) {
  names_.remove(*obj);
  tags_.remove(*obj);
  --live_objects_;
  dead_objects_.push_back(obj);
  has_dead_ = true;
}

void app::rename(game_object& obj, std::string name, bool tag) {
  // Only live objects are indexed; a dead one just keeps the new text.
  const bool indexed = obj.alive();
  object_index& index = tag ? tags_ : names_;
  if (indexed) index.remove(obj);
  (tag ? obj.tag_ : obj.name_) = std::move(name);
  if (indexed) index.add(obj);
}

std::shared_ptr<detail::routine_state> app::add_routine(component& owner, routine r) {
  auto h = r.release();
  if (!h) return nullptr;
  auto state = std::make_shared<detail::routine_state>();
  state->owner_app = this;
  state->owner = &owner;
  h.promise().state = state.get();
  state->stack.push_back(h);
  state->order = next_routine_order_++;
  routines_.push_back(state);
  return state;
}

void app::requeue_routine(detail::routine_state& s) {
  s.order = next_routine_order_++;
  s.last_frame = frame_count_;  // as a routine started now: not resumed again this frame
  routines_reordered_ = true;
}

void app::step(float seconds) {
  if (seconds < 0.0f) seconds = 0.0f;
  ++frame_count_;
  unscaled_delta_time_ = seconds;
  delta_time_ = std::min(seconds, maximum_delta_time_) * time_scale_ * run_speed_;
  unscaled_time_ += static_cast<double>(seconds);
  time_ += static_cast<double>(delta_time_);

  apply_scene_load();
  run_systems(frame_phase::input);
  run_starts();
  tick(updaters_, false);
  run_systems(frame_phase::update);
  run_routines();
  tick(late_updaters_, true);
  run_systems(frame_phase::late_update);
  run_systems(frame_phase::render);
  flush_dead();
}

void app::tick(detail::slot_list<component*>& list, bool late) {
  // Components made during the phase are not started yet, so walking to the size read at the
  // start is enough; a destroyed component's slot is emptied at once. Components live wherever
  // they were allocated: asking for a few ahead keeps the walk from waiting on memory one
  // component at a time in large scenes.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + prefetch_distance < n) prefetch(list[i + prefetch_distance]);
    component* c = list[i];
    if (!c || !c->enabled_state_ || !c->started_ || !c->alive()) continue;
    late ? c->late_update() : c->update();
    // The base hook answered: the class has none, so the component leaves the list.
    std::uint32_t& slot = late ? c->late_slot_ : c->update_slot_;
    if ((late ? c->no_late_update_ : c->no_update_) && slot != detail::no_slot) {
      list.take(slot);
      slot = detail::no_slot;
    }
  }
}

void app::run_frames(int frames, float seconds_per_frame) {
  for (int i = 0; i < frames && !quit_requested_; ++i) {
    step(paced_frame_seconds(seconds_per_frame));
    pace_while_held();
  }
}

void app::run_seconds(double seconds, float seconds_per_frame) {
  const double end = unscaled_time_ + seconds;
  while (unscaled_time_ + 1e-9 < end && !quit_requested_) {
    step(paced_frame_seconds(seconds_per_frame));
    pace_while_held();
  }
}

float app::paced_frame_seconds(float seconds_per_frame) {
  const double unwaited = pace_unwaited_;
  pace_unwaited_ = 0.0;
  if (unwaited <= 0.0) return seconds_per_frame;
  return static_cast<float>(std::max(0.0, static_cast<double>(seconds_per_frame) - unwaited));
}

void app::hold_real_time(bool in_hold) {
  real_time_holds_ += in_hold ? 1 : -1;
  if (real_time_holds_ < 0) real_time_holds_ = 0;
}

int app::add_real_time_waiter(real_time_waiter fn) {
  const int id = next_system_id_++;
  waiters_.emplace_back(id, std::move(fn));
  return id;
}

void app::remove_real_time_waiter(int id) {
  std::erase_if(waiters_, [id](const auto& w) { return w.first == id; });
}

void app::pace_while_held() {
  using clock = std::chrono::steady_clock;
  if (real_time_holds_ == 0) {
    pacing_ = false;
    return;
  }
  const auto now = clock::now();
  if (!pacing_) {
    pacing_ = true;
    pace_real_start_ = now;
    pace_unscaled_start_ = unscaled_time_;
    return;
  }
  const double ahead =
      (unscaled_time_ - pace_unscaled_start_) - std::chrono::duration<double>(now - pace_real_start_).count();
  if (ahead <= 0.0) return;
  const auto until = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(ahead));
  const auto left = [&until] { return std::chrono::duration<double>(until - clock::now()).count(); };
  // A waiter may end or remove itself while it waits: each is called from a copy.
  const auto waiters = waiters_;
  for (const auto& [id, wait] : waiters) {
    const double seconds = left();
    if (seconds <= 0.0) return;
    if (wait(seconds)) {
      pace_unwaited_ = std::max(0.0, left());
      return;
    }
  }
  if (left() > 0.0) std::this_thread::sleep_until(until);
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
  if (routines_reordered_) {
    routines_reordered_ = false;
    std::sort(routines_.begin(), routines_.end(),
              [](const auto& a, const auto& b) { return a->order < b->order; });
  }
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

void app::set_focus(bool in_has_focus) {
  if (in_has_focus == has_focus_) return;
  has_focus_ = in_has_focus;
  // A listener may add or remove listeners; this change reaches the ones there when it began.
  const auto listeners = focus_listeners_;
  for (const auto& [id, fn] : listeners) fn(in_has_focus);
}

int app::on_focus_changed(std::function<void(bool)> listener) {
  const int id = next_system_id_++;
  focus_listeners_.emplace_back(id, std::move(listener));
  return id;
}

void app::remove_focus_listener(int id) {
  std::erase_if(focus_listeners_, [id](const auto& e) { return e.first == id; });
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
  ++scene_loads_;
  if (const auto* b = scenes_.find(active_scene_)) (*b)(*this);
  const auto listeners = scene_listeners_;
  for (const auto& l : listeners) l(active_scene_);
}

void app::flush_dead() {
  std::erase_if(routines_, [](const std::shared_ptr<detail::routine_state>& s) { return s->done || s->stopped; });
  if (!has_dead_) return;
  has_dead_ = false;
  // Components made this frame wait in the start queue; the dead among them leave it.
  std::erase_if(start_queue_, [](component* c) { return !c->alive(); });
  // Components destroyed on objects that live on.
  std::vector<component*> dead_components = std::move(dead_components_);
  dead_components_.clear();
  for (component* c : dead_components) {
    game_object& o = *c->owner_;
    if (!o.alive()) continue;  // released with its object below
    auto& list = o.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == c) {
        list.erase(it);
        break;
      }
    }
  }
  // Dead objects: a live parent drops its dead children in one pass, a live child of a dead
  // object (moved under it after the destroy) becomes a root, then the memory goes.
  std::vector<game_object*> dead = std::move(dead_objects_);
  dead_objects_.clear();
  std::vector<game_object*> parents;
  // The frame's walks came between the destroys and now: the dead are cold again.
  for (std::size_t i = 0; i < dead.size(); ++i) {
    if (i + dead_prefetch_distance < dead.size()) dead[i + dead_prefetch_distance]->prefetch_all();
    game_object* o = dead[i];
    transform* p = o->transform_.parent_;
    if (p && p->owner_->alive() && !p->owner_->prune_children_) {
      p->owner_->prune_children_ = true;
      parents.push_back(p->owner_);
    }
    for (transform* c : o->transform_.children_) {
      if (c->owner_->alive()) c->parent_ = nullptr;
    }
  }
  for (game_object* p : parents) {
    p->prune_children_ = false;
    std::erase_if(p->transform_.children_, [](const transform* c) { return !c->owner_->alive(); });
  }
  for (game_object* o : dead) objects_.take(o->slot_);
  objects_.compact([](const std::unique_ptr<game_object>& o, std::uint32_t slot) { o->slot_ = slot; });
  updaters_.compact([](component* c, std::uint32_t slot) { c->update_slot_ = slot; });
  late_updaters_.compact([](component* c, std::uint32_t slot) { c->late_slot_ = slot; });
}

game_object* app::find(std::string_view name) const { return names_.first_active(name); }

game_object* app::find_with_tag(std::string_view tag) const {
  if (tags_.indexes(tag)) return tags_.first_active(tag);
  // The default tag is not indexed (nearly every object has it): a walk in creation order.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    game_object* o = objects_[i].get();
    if (o && o->alive() && o->tag() == tag && o->active_in_hierarchy()) return o;
  }
  return nullptr;
}

std::vector<game_object*> app::roots() const {
  std::vector<game_object*> out;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    game_object* o = objects_[i].get();
    if (o && o->alive() && !o->transform().parent()) out.push_back(o);
  }
  return out;
}

std::size_t app::object_count() const { return live_objects_; }

}  // namespace engine
