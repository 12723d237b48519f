/*
 * Turns pointer states into handler calls. poll reads the input each frame and calls
 * process_pointer only on a change; that refreshes the hit under the pointer and then runs press,
 * move or release, which share pointer_ as the record of the gesture from press to release.
 * Handlers are found by walking up from the hit object. Handlers may destroy objects, so targets
 * are held as refs and read again after each round of calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/begin_drag_handler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/end_drag_handler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"
#include "engine/ui/scroll_handler.h"

namespace engine::ui {

namespace {

// Kept in the order the systems were enabled, which is what decides the current one.
std::vector<ref<event_system>>& systems() {
  static std::vector<ref<event_system>> list;
  return list;
}

template <class H>
bool has_handler(const game_object& o) {
  for (const auto& c : o.components()) {
    // Handler interfaces do not derive from component, so the dynamic_cast looks across to the
    // component's other bases.
    if (c->alive() && c->is_active_and_enabled() && dynamic_cast<H*>(c.get())) return true;
  }
  return false;
}

// The first object from `obj` upwards with an enabled handler of H, or null.
template <class H>
game_object* find_handler(game_object* obj) {
  for (game_object* o = obj; o; o = o->parent()) {
    if (o->alive() && has_handler<H>(*o)) return o;
  }
  return nullptr;
}

// Calls every enabled handler of H on the object; a handler that destroys another is safe.
template <class H, class F>
bool execute(game_object* obj, F&& f) {
  if (!obj || !obj->alive()) return false;
  // Targets are collected before any call because a handler may add or remove components, which
  // would upset a loop over the live list. Each is checked again just before its turn, since an
  // earlier handler may have destroyed or disabled it.
  std::vector<ref<component>> targets;
  for (const auto& c : obj->components()) {
    if (c->alive() && c->is_active_and_enabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& t : targets) {
    if (component* c = t.get(); c && c->is_active_and_enabled()) f(*dynamic_cast<H*>(c));
  }
  return !targets.empty();
}

template <class H, class F>
game_object* execute_hierarchy(game_object* obj, F&& f) {
  game_object* target = find_handler<H>(obj);
  if (target) execute<H>(target, std::forward<F>(f));
  return target;
}

}  // namespace

event_system* event_system::current() {
  for (const auto& r : systems()) {
    if (event_system* s = r.get(); s && s->is_active_and_enabled()) return s;
  }
  return nullptr;
}

void event_system::on_enable() {
  // Joins at the end of the list, so a system disabled and enabled again loses its place to those
  // that stayed enabled.
  systems().emplace_back(this);
  // A finger already down when the system starts (a scene loaded under it) is not a new press.
  held_ = input::pointer_held();
  pointer_.position = input::pointer_position();
  system_id_ = app().add_system(engine::frame_phase::input, [this](engine::app&) { poll(); });
}

void event_system::on_disable() {
  // The registered callback captures this, so it must be gone before the component is.
  app().remove_system(system_id_);
  system_id_ = 0;
  auto& l = systems();
  l.erase(std::remove_if(l.begin(), l.end(), [this](const ref<event_system>& r) { return !r || r.get() == this; }),
          l.end());
}

void event_system::poll() {
  if (current() != this) return;
  const vec2 pos = input::pointer_position();
  const bool held = input::pointer_held();
  // A state already fed through process_pointer equals the stored one and is not sent twice.
  if (held != held_ || pos != pointer_.position) process_pointer(pos, held);
  if (const float w = input::wheel_delta(); w != 0.0f) process_scroll(pos, {0.0f, w});
  if (input::get_key_up(key::enter)) {
    if (game_object* sel = selected_.get()) {
      if (auto* f = sel->get_component<input_field>(); f && f->is_focused()) f->submit();
    }
  }
}

bool event_system::process_text(std::string_view typed) {
  game_object* sel = selected_.get();
  auto* f = sel ? sel->get_component<input_field>() : nullptr;
  return f && f->is_focused() && f->append(typed);
}

void event_system::raycast_all(const pointer_event_data& e, std::vector<raycast_result>& results) const {
  results.clear();
  for (canvas* c : canvas::all()) {
    for (graphic_raycaster* r : c->game_obj().get_components<graphic_raycaster>()) {
      if (r->is_active_and_enabled()) r->raycast(e, results);
    }
  }
  // A stable sort keeps hits that neither lies above the other in the order they were gathered, so
  // the front hit does not vary between equal calls.
  std::stable_sort(results.begin(), results.end(), [](const raycast_result& a, const raycast_result& b) {
    return a.above(b);
  });
}

std::vector<raycast_result> event_system::raycast_all(vec2 screen_pos) const {
  pointer_event_data e;
  e.position = screen_pos;
  std::vector<raycast_result> out;
  raycast_all(e, out);
  return out;
}

void event_system::process_pointer(vec2 screen_pos, bool held) {
  pointer_.delta = screen_pos - pointer_.position;
  pointer_.position = screen_pos;
  std::vector<raycast_result> hits;
  raycast_all(pointer_, hits);
  // The hit is refreshed before the handlers run, because press and release both take their target
  // from it.
  pointer_.pointer_current_raycast = hits.empty() ? raycast_result{} : hits.front();
  const bool was_held = held_;
  held_ = held;
  if (held && !was_held) {
    press();
  } else if (held) {
    move();
  } else if (was_held) {
    move();  // a release after a move still drags to the last point first
    release();
  }
}

void event_system::press() {
  auto& e = pointer_;
  e.press_position = e.position;
  e.delta = {};
  // Gesture flags are reset before any handler is called, so an on_initialize_potential_drag
  // handler can still clear use_drag_threshold for this press.
  e.eligible_for_click = true;
  e.dragging = false;
  e.use_drag_threshold = true;
  e.pointer_press_raycast = e.pointer_current_raycast;
  game_object* hit = e.current_object();
  game_object* pressed = execute_hierarchy<pointer_down_handler>(hit, [&e](pointer_down_handler& h) { h.on_pointer_down(e); });
  // Without a down handler the nearest click handler counts as pressed, so an object that only
  // handles clicks can still match at release.
  if (!pressed) pressed = find_handler<pointer_click_handler>(hit);
  e.pointer_press = ref<game_object>(pressed);
  e.raw_pointer_press = ref<game_object>(hit);
  e.pointer_drag = ref<game_object>(find_handler<drag_handler>(hit));
  if (game_object* d = e.pointer_drag.get()) {
    execute<initialize_potential_drag_handler>(d, [&e](initialize_potential_drag_handler& h) {
      h.on_initialize_potential_drag(e);
    });
  }
  // A press on empty space leaves pressed null, which ends the focused field's edit and clears the
  // selection.
  if (game_object* before = selected_.get(); before && before != pressed) {
    if (auto* f = before->get_component<input_field>(); f && f->is_focused()) f->deactivate();
  }
  selected_ = ref<game_object>(pressed);
}

void event_system::move() {
  auto& e = pointer_;
  game_object* drag_obj = e.pointer_drag.get();
  if (!drag_obj) return;
  if (!e.dragging) {
    const vec2 moved = e.position - e.press_position;
    // Squared lengths avoid a root. At the default threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (e.use_drag_threshold && moved.sqr_length() < drag_threshold_ * drag_threshold_) return;
    execute<begin_drag_handler>(drag_obj, [&e](begin_drag_handler& h) { h.on_begin_drag(e); });
    e.dragging = true;
  }
  // When the pressed object is itself the drag target it keeps its press, and a click may still
  // follow the drag. Otherwise the press is cleared here, so this up notification is sent once per
  // gesture.
  if (game_object* p = e.pointer_press.get(); p && p != drag_obj) {
    // The drag takes the pointer: the pressed object hears its release now and gets no click.
    execute<pointer_up_handler>(p, [&e](pointer_up_handler& h) { h.on_pointer_up(e); });
    e.eligible_for_click = false;
    e.pointer_press.reset();
    e.raw_pointer_press.reset();
  }
  // Read again because the begin or up handlers may have destroyed the drag target.
  if (game_object* d = e.pointer_drag.get()) execute<drag_handler>(d, [&e](drag_handler& h) { h.on_drag(e); });
}

void event_system::release() {
  auto& e = pointer_;
  game_object* pressed = e.pointer_press.get();
  if (pressed) execute<pointer_up_handler>(pressed, [&e](pointer_up_handler& h) { h.on_pointer_up(e); });
  // The click target comes from the object under the pointer now, so sliding off a button before
  // letting go gives no click.
  game_object* click_target = find_handler<pointer_click_handler>(e.current_object());
  pressed = e.pointer_press.get();  // an up handler may have destroyed it
  if (pressed && pressed == click_target && e.eligible_for_click) {
    ++e.click_count;
    ++clicks_sent_;
    last_click_ = ref<game_object>(pressed);
    execute<pointer_click_handler>(pressed, [&e](pointer_click_handler& h) { h.on_pointer_click(e); });
  }
  // The click goes out before the end of the drag, and the end is sent only if a drag really
  // began. The fields are cleared afterwards so that handlers still see the gesture's full state.
  if (game_object* d = e.pointer_drag.get(); d && e.dragging) {
    execute<end_drag_handler>(d, [&e](end_drag_handler& h) { h.on_end_drag(e); });
  }
  e.pointer_press.reset();
  e.raw_pointer_press.reset();
  e.pointer_drag.reset();
  e.dragging = false;
  e.eligible_for_click = false;
}

void event_system::process_scroll(vec2 screen_pos, vec2 delta) {
  // Works on a copy, so a wheel movement leaves the stored position and hit alone and the next
  // poll can still detect a pointer move.
  pointer_event_data e = pointer_;
  e.position = screen_pos;
  e.scroll_delta = delta;
  std::vector<raycast_result> hits;
  raycast_all(e, hits);
  if (hits.empty()) return;
  e.pointer_current_raycast = hits.front();
  execute_hierarchy<scroll_handler>(hits.front().game_obj.get(), [&e](scroll_handler& h) { h.on_scroll(e); });
}

}  // namespace engine::ui
