/*
 * Turns each request into a heap-allocated entry and drives it from step(), which the app calls
 * through the system that ensure_system() installs. For a live entry, advance() runs down the
 * delay, has begin() capture the start value, counts passes, then lets apply() place the target
 * and notify() run the callback; finish() does the last placement and the completion. While a step
 * is under way, ending a tween only sets its dead flag, because step() holds a reference to the
 * entry; compact() erases the dead ones afterwards.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// Bounds the pass loop in advance(): a time of 0.000001 under a 0.016 s frame would otherwise go
// round 16,000 times.
constexpr int max_passes_per_step = 4096;

// current supplies the axes left out of the mask: with axis_x | axis_z (5) its y passes through,
// so other code can move the object along y meanwhile.
vec3 lerp_axes(vec3 current, vec3 from, vec3 to, float f, std::uint8_t axes) {
  if (axes & axis_x) current.x = from.x + (to.x - from.x) * f;
  if (axes & axis_y) current.y = from.y + (to.y - from.y) * f;
  if (axes & axis_z) current.z = from.z + (to.z - from.z) * f;
  return current;
}

// Uniform Catmull-Rom through every point; the ends are held by repeating the end points.
vec3 spline_point(const std::vector<vec3>& p, float f) {
  const int segments = static_cast<int>(p.size()) - 1;
  if (segments <= 0) return p.empty() ? vec3{} : p.front();
  const float u = f * static_cast<float>(segments);
  int seg = static_cast<int>(std::floor(u));
  // An overshooting ease takes f outside [0, 1], so the segment is clamped but s is not, and the
  // outer segment's cubic is extended. f = 1 over four segments gives u = 4, seg 3 and s = 1,
  // which is the last point.
  seg = std::clamp(seg, 0, segments - 1);
  const float s = u - static_cast<float>(seg);
  auto at = [&](int i) { return p[static_cast<std::size_t>(std::clamp(i, 0, segments))]; };
  const vec3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
  const float s2 = s * s, s3 = s2 * s;
  return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
         0.5f;
}

}  // namespace

tweener& tweener::instance() {
  static tweener t;
  return t;
}

void tweener::reset() {
  // A callback may call this in mid-step, when clearing would free the entry being stepped.
  if (stepping_) {
    for (auto& e : entries_) e->dead = true;
  } else {
    entries_.clear();
  }
  rng_.seed(20240611u);
}

void tweener::ensure_system() {
  app* a = app::current();
  if (!a) return;
  // The address alone can't tell two apps apart, as a new one may reuse it. The token settles it:
  // the installed system's closure keeps it alive, so it expires when that system is destroyed.
  if (installed_ == a && !installed_token_.expired()) return;
  // Tweens of an app that has gone went with its objects.
  if (installed_token_.expired() && !stepping_) entries_.clear();
  auto token = std::make_shared<int>(0);
  installed_token_ = token;
  installed_ = a;
  a->add_system(frame_phase::update, [this, token](app& running) { step(running); });
}

std::unique_ptr<tweener::entry> tweener::new_entry(tween_kind kind, game_object& target, tween_options options) {
  auto e = std::make_unique<entry>();
  e->kind = kind;
  e->target = &target;
  e->options = std::move(options);
  return e;
}

tween_id tweener::add(std::unique_ptr<entry> e) {
  // Must come before push_back: ensure_system() may clear entries_, which would take the new tween
  // with it.
  ensure_system();
  // Ids count up from 1 and reset() does not rewind them, so an old id never matches a later
  // tween.
  e->id = next_id_++;
  e->delay_left = e->options.delay > 0.0f ? e->options.delay : 0.0;
  const tween_id id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

tween_id tweener::move_to(game_object& target, vec3 to, tween_options options, std::uint8_t axes, bool local,
                          std::function<void()> on_update) {
  auto e = new_entry(tween_kind::move, target, std::move(options));
  e->to = to;
  e->axes = axes;
  e->local = local;
  e->on_update = std::move(on_update);
  return add(std::move(e));
}

tween_id tweener::move_path(game_object& target, std::vector<vec3> points, tween_options options,
                            std::function<void()> on_update) {
  auto e = new_entry(tween_kind::move, target, std::move(options));
  e->path = std::move(points);
  if (!e->path.empty()) e->to = e->path.back();
  e->on_update = std::move(on_update);
  return add(std::move(e));
}

tween_id tweener::scale_to(game_object& target, vec3 to, tween_options options) {
  auto e = new_entry(tween_kind::scale, target, std::move(options));
  e->to = to;
  return add(std::move(e));
}

tween_id tweener::rotate_to(game_object& target, vec3 euler_to, tween_options options) {
  auto e = new_entry(tween_kind::rotate, target, std::move(options));
  e->to = euler_to;
  return add(std::move(e));
}

tween_id tweener::shake_position(game_object& target, vec3 amount, tween_options options) {
  auto e = new_entry(tween_kind::shake, target, std::move(options));
  e->local = true;
  e->to = amount;
  return add(std::move(e));
}

tween_id tweener::alpha_to(game_object& target, float alpha, tween_options options, bool include_children) {
  auto e = new_entry(tween_kind::alpha, target, std::move(options));
  e->to = vec3{alpha, 0.0f, 0.0f};
  e->local = include_children;  // for fades: whether the descendants' renderers fade too
  return add(std::move(e));
}

tween_id tweener::value(game_object& target, float from, float to, tween_options options,
                        std::function<void(float)> on_update) {
  auto e = new_entry(tween_kind::value, target, std::move(options));
  e->form = value_form::float1;
  e->from = vec3{from, 0.0f, 0.0f};
  e->to = vec3{to, 0.0f, 0.0f};
  e->on_float = std::move(on_update);
  return add(std::move(e));
}

tween_id tweener::value(game_object& target, vec2 from, vec2 to, tween_options options,
                        std::function<void(vec2)> on_update) {
  auto e = new_entry(tween_kind::value, target, std::move(options));
  e->form = value_form::vec2d;
  e->from = from;
  e->to = to;
  e->on_vec2 = std::move(on_update);
  return add(std::move(e));
}

vec3 tweener::read(const entry& e) {
  const transform& t = e.target.get()->transform();
  switch (e.kind) {
    case tween_kind::move: return e.local ? t.local_position() : t.position();
    case tween_kind::shake: return t.local_position();
    case tween_kind::scale: return t.local_scale();
    case tween_kind::rotate: return t.local_euler_angles();
    case tween_kind::alpha: {
      const renderer* r = e.local ? e.target.get()->get_component_in_children<renderer>(true)
                                  : e.target.get()->get_component<renderer>();
      return vec3{r ? r->alpha() : 1.0f, 0.0f, 0.0f};
    }
    default: return e.from;
  }
}

void tweener::write(entry& e, vec3 v) {
  transform& t = e.target.get()->transform();
  switch (e.kind) {
    case tween_kind::move:
      if (e.local) {
        t.set_local_position(v);
      } else {
        t.set_position(v);
      }
      break;
    case tween_kind::shake: t.set_local_position(v); break;
    case tween_kind::scale: t.set_local_scale(v); break;
    case tween_kind::rotate: t.set_local_euler_angles(v); break;
    case tween_kind::alpha: {
      // Looked up each step: a renderer added under a fading object fades with it.
      game_object& obj = *e.target.get();
      const auto list = e.local ? obj.get_components_in_children<renderer>(true) : obj.get_components<renderer>();
      for (renderer* r : list) r->set_alpha(v.x);
      break;
    }
    default: break;
  }
}

void tweener::begin(entry& e) {
  e.started = true;
  if (e.form != value_form::none) return;
  e.from = read(e);
  // The object's own position becomes the first spline point, so even a single given point makes a
  // two-point path.
  if (!e.path.empty()) e.path.insert(e.path.begin(), e.from);
}

float tweener::shake_noise() {
  // Our own mapping of the generator's bits, so the numbers repeat on every standard library.
  return static_cast<float>(static_cast<double>(rng_()) / 4294967295.0 * 2.0 - 1.0);
}

float tweener::apply(entry& e, float t) {
  if (e.kind == tween_kind::shake) {
    // Shakes skip the ease and fade linearly: at t = 0.75 a quarter of the amount is left.
    const float decay = 1.0f - t;
    // Braced initialisers run left to right, which fixes the order in which x, y and z draw their
    // random numbers.
    vec3 offset{e.to.x * shake_noise() * decay, e.to.y * shake_noise() * decay, e.to.z * shake_noise() * decay};
    // The offset is added to the captured start, not to the current position, so the jolts don't
    // pile up.
    write(e, e.from + offset);
    return t;
  }
  const float f = ease::evaluate(e.options.ease, t);
  if (e.form != value_form::none) return f;
  if (!e.path.empty()) {
    write(e, spline_point(e.path, f));
  } else {
    write(e, lerp_axes(read(e), e.from, e.to, f, e.axes));
  }
  return f;
}

void tweener::notify(entry& e, float f) {
  switch (e.form) {
    case value_form::float1:
      if (e.on_float) e.on_float(e.from.x + (e.to.x - e.from.x) * f);
      break;
    case value_form::vec2d:
      if (e.on_vec2) e.on_vec2(vec2::lerp(e.from.xy(), e.to.xy(), f));
      break;
    case value_form::none:
      if (e.on_update) e.on_update();
      break;
  }
}

void tweener::end_shake(entry& e) {
  // Until begin() has run, from holds only its default, and writing that would displace an object
  // that was never shaken.
  if (e.kind == tween_kind::shake && e.started && e.target) write(e, e.from);
}

void tweener::finish(entry& e) {
  // Marked first, so a callback that asks running() gets false for this tween and one that calls
  // stop() doesn't end it twice.
  e.dead = true;
  if (e.kind == tween_kind::shake) {
    end_shake(e);
  } else {
    // A ping-pong ends where it began; everything else at its end value.
    const float t = e.options.loop == loop_type::ping_pong ? 0.0f : 1.0f;
    notify(e, apply(e, t));
  }
  auto done = std::move(e.options.on_complete);
  // The callback inside notify() may have destroyed the object, in which case the completion is
  // dropped.
  if (done && e.target) done();
}

void tweener::advance(entry& e, double dt) {
  if (!e.started) {
    if (e.delay_left > 0.0) {
      e.delay_left -= dt;
      if (e.delay_left > 0.0) return;
      // With 0.010 s of delay left and a 0.016 s frame, the first pass starts 0.006 s in.
      dt = -e.delay_left;  // the rest of the frame belongs to the tween
      e.delay_left = 0.0;
    }
    begin(e);
  }
  const double time = e.options.time;
  // A tween without duration (or looping without end at zero length) is over at once.
  if (!(time > 0.0)) {
    finish(e);
    return;
  }
  e.elapsed += dt;
  const int loops = e.options.loops;
  int passes_this_step = 0;
  // A long frame can cover several passes, and the remainder carries over: with time 0.5 and
  // elapsed 1.2, a plain loop completes two passes and goes on with 0.2, so p is 0.4.
  while (e.elapsed >= time) {
    if (++passes_this_step > max_passes_per_step) {
      // Passes far shorter than a frame: an endless tween skips to where it stands, a counted
      // one has run its count for every practical purpose.
      if (loops > 0) {
        finish(e);
        return;
      }
      e.elapsed = std::fmod(e.elapsed, time);
      break;
    }
    if (e.options.loop == loop_type::none) {
      finish(e);
      return;
    }
    // The way out only turns the direction; a trip counts once the way back is done, so loops = 1
    // lasts twice the time.
    if (e.options.loop == loop_type::ping_pong && e.forward) {
      e.forward = false;
    } else {
      ++e.passes_done;
      if (loops > 0 && e.passes_done >= loops) {
        finish(e);
        return;
      }
      e.forward = true;
    }
    e.elapsed -= time;
  }
  const float p = static_cast<float>(e.elapsed / time);
  // The way back feeds 1 - p to the same curve, so the object retraces its values in reverse
  // rather than easing afresh.
  notify(e, apply(e, e.forward ? p : 1.0f - p));
}

void tweener::step(app& a) {
  stepping_ = true;
  const double scaled = a.delta_time();
  const double unscaled = a.unscaled_delta_time();
  const std::size_t n = entries_.size();  // tweens made by callbacks take their first step next frame
  for (std::size_t i = 0; i < n; ++i) {
    // Entries are reached by index and sit behind unique_ptr: a callback's push_back may
    // reallocate the vector, yet e stays valid.
    entry& e = *entries_[i];
    if (e.dead) continue;
    const game_object* obj = e.target.get();
    if (!obj) {
      e.dead = true;
      continue;
    }
    // The delay stands still too while the object is inactive.
    if (!obj->active_in_hierarchy()) continue;
    advance(e, e.options.unscaled ? unscaled : scaled);
  }
  // Lowered before compact(), which does nothing while the flag is set.
  stepping_ = false;
  compact();
}

void tweener::compact() {
  if (stepping_) return;
  std::erase_if(entries_, [](const std::unique_ptr<entry>& e) { return e->dead; });
}

int tweener::stop(tween_id id) {
  for (auto& e : entries_) {
    if (e->id == id && !e->dead) {
      e->dead = true;
      end_shake(*e);
      // The erase can invalidate e and the loop's iterators, hence the immediate return.
      compact();
      return 1;
    }
  }
  return 0;
}

int tweener::stop(const game_object& target) {
  int n = 0;
  for (auto& e : entries_) {
    if (!e->dead && e->target.get() == &target) {
      e->dead = true;
      // The dead flag doesn't hold end_shake() back: it writes the captured position, so a stopped
      // shake leaves no offset.
      end_shake(*e);
      ++n;
    }
  }
  compact();
  return n;
}

int tweener::stop(const game_object& target, tween_kind kind) {
  int n = 0;
  for (auto& e : entries_) {
    if (!e->dead && e->kind == kind && e->target.get() == &target) {
      e->dead = true;
      end_shake(*e);
      ++n;
    }
  }
  compact();
  return n;
}

// Unlike reset(), this puts shaken objects back and answers a count.
int tweener::stop_all() {
  int n = 0;
  for (auto& e : entries_) {
    if (!e->dead) {
      e->dead = true;
      end_shake(*e);
      ++n;
    }
  }
  compact();
  return n;
}

int tweener::stop_all(tween_kind kind) {
  int n = 0;
  for (auto& e : entries_) {
    if (!e->dead && e->kind == kind) {
      e->dead = true;
      end_shake(*e);
      ++n;
    }
  }
  compact();
  return n;
}

bool tweener::running(tween_id id) const {
  // The target is tested as well because the entry of a destroyed object is not marked dead until
  // the next step().
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const std::unique_ptr<entry>& e) { return e->id == id && !e->dead && e->target; });
}

int tweener::count(const game_object& target) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const std::unique_ptr<entry>& e) {
    return !e->dead && e->target.get() == &target;
  }));
}

int tweener::count(const game_object& target, tween_kind kind) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const std::unique_ptr<entry>& e) {
    return !e->dead && e->kind == kind && e->target.get() == &target;
  }));
}

int tweener::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<entry>& e) {
    return !e->dead && e->target;
  }));
}

}  // namespace engine
