/*
 * Plays a finger and keyboard against the UI. Pointer gestures are built from feed, which sets the
 * input state and at once hands the same state to the event system, so results can be read back
 * straight after each call. Object versions first work out the object's screen point and then act
 * there, so whatever lies on top receives the event.
 */
#include "engine/ui/finger.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

event_system& ensure_event_system() {
  if (event_system* es = event_system::current()) return *es;
  return *game_object::create("EventSystem")->add_component<event_system>();
}

vec2 screen_point_of(const game_object& obj) {
  if (const auto* rt = obj.get_component<rect_transform>()) {
    if (const canvas* cv = canvas::of(obj)) {
      // Placement normally happens once a frame; refreshing it here makes the corners match the
      // current screen.
      if (canvas* root = const_cast<canvas*>(cv)->root_canvas()) root->refresh_placement();
      const auto c = rt->world_corners();
      // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre wherever the pivot
      // lies.
      const vec3 centre = (c[0] + c[2]) * 0.5f;
      return cv->canvas_world_to_screen(centre);
    }
  }
  const vec3 p = obj.transform().position();
  if (const camera* cam = camera::main()) return cam->world_to_screen_point(p).xy();
  return p.xy();
}

namespace {

void feed(vec2 pos, bool held) {
  auto& es = ensure_event_system();  // before the input changes: it starts from the old state
  input::set_pointer(pos, held);
  es.process_pointer(pos, held);
}

// A hit on a child counts as a hit on the object.
bool inside(const game_object* hit, const game_object* obj) {
  for (const game_object* o = hit; o; o = o->parent()) {
    if (o == obj) return true;
  }
  return false;
}

}  // namespace

bool press_at(vec2 screen) {
  // A second held state would count as a move, so a press still down is released first, at its old
  // position.
  if (input::pointer_held()) feed(input::pointer_position(), false);
  feed(screen, true);
  return ensure_event_system().is_pointer_over_game_object();
}

bool press(game_object* obj) {
  if (!obj || !obj->alive()) return false;
  press_at(screen_point_of(*obj));
  return inside(ensure_event_system().pointer().raw_pointer_press.get(), obj);
}

void move_to(vec2 screen) { feed(screen, input::pointer_held()); }

bool release() {
  auto& es = ensure_event_system();
  const auto before = es.clicks_sent();
  feed(input::pointer_position(), false);
  // Compares the click counter around the feed, so the answer covers a click on any object.
  return es.clicks_sent() != before;
}

bool release(game_object* obj) {
  if (obj && obj->alive()) move_to(screen_point_of(*obj));
  return release();
}

bool click_at(vec2 screen) {
  press_at(screen);
  return release();
}

bool click(game_object* obj) {
  if (!obj || !obj->alive()) return false;
  return click_at(screen_point_of(*obj));
}

bool drag(game_object* obj, vec2 delta, int steps) {
  if (!obj || !obj->alive()) return false;
  const vec2 start = screen_point_of(*obj);
  press_at(start);
  bool began = false;
  const int n = steps < 1 ? 1 : steps;
  for (int i = 1; i <= n; ++i) {
    // Steps are fractions of the whole path: (40, 0) in 4 steps visits +10, +20, +30 and +40.
    move_to(start + delta * (static_cast<float>(i) / static_cast<float>(n)));
    // Remembered during the moves, because release clears the dragging flag.
    began = began || ensure_event_system().pointer().dragging;
  }
  release();
  return began;
}

void scroll(game_object* obj, float delta) {
  if (!obj || !obj->alive()) return;
  const vec2 at = screen_point_of(*obj);
  auto& es = ensure_event_system();
  input::set_pointer(at, input::pointer_held());
  es.process_scroll(at, {0.0f, delta});
}

bool type_text(game_object* obj, std::string_view text) {
  if (!obj || !obj->alive()) return false;
  auto* field = obj->get_component<input_field>();
  if (!field) return false;
  // Focuses the field directly, with no press or hit test, so a covered field can be typed into as
  // well.
  if (!field->is_focused()) field->activate();
  return field->append(text);
}

void back_key() { input::release_key(key::escape); }

void key_up(key k) { input::release_key(k); }

}  // namespace engine::ui
