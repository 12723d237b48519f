// Routes the pointer to the UI. Each frame (input phase) it compares the input's pointer with
// what it last saw and turns the change into notifications: down on the first object (from the
// one hit upwards) that handles it, up on the pressed object, click when the press handler is
// also the click handler under the release and no drag took the press away, drag once the
// pointer moved past the drag threshold (the drag target then takes the pointer: a button
// inside a scroll view loses its click), and the wheel to the scroll handler under the pointer.
// The hit test runs over every active canvas with a raycaster, top-most first. The pressed
// object becomes the selected one; a focused input field ends its edit when the press lands
// elsewhere, and Return released submits it.
// current() is the first live, enabled event system; others stay idle.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine::ui {

class event_system : public component {
 public:
  static constexpr const char* TAG = "engine.ui.event_system";

  static event_system* current();

  // Pixels the pointer must travel from the press before a drag begins.
  float drag_threshold() const { return drag_threshold_; }
  void set_drag_threshold(float px) { drag_threshold_ = px; }

  // Every hit at e.position over all canvases, top-most first.
  void raycast_all(const pointer_event_data& e, std::vector<raycast_result>& results) const;
  std::vector<raycast_result> raycast_all(vec2 screen_pos) const;

  // Feeds one pointer state (screen pixels, held or not) and sends what changed.
  void process_pointer(vec2 screen_pos, bool held);
  // Feeds one wheel movement at a screen point.
  void process_scroll(vec2 screen_pos, vec2 delta);
  // Typed text from a keyboard, for the focused input field; false when none takes it.
  bool process_text(std::string_view typed);

  const pointer_event_data& pointer() const { return pointer_; }
  // Whether the pointer was over a UI object at the last feed.
  bool is_pointer_over_game_object() const { return pointer_.pointer_current_raycast.is_valid(); }

  game_object* current_selected_game_object() const { return selected_.get(); }
  void set_selected_game_object(game_object* obj) { selected_ = ref<game_object>(obj); }

  // Clicks delivered so far and the object that took the last one.
  std::int64_t clicks_sent() const { return clicks_sent_; }
  game_object* last_click_target() const { return last_click_.get(); }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void press();
  void move();
  void release();
  void poll();

  pointer_event_data pointer_;
  bool held_ = false;
  float drag_threshold_ = 10.0f;
  ref<game_object> selected_;
  ref<game_object> last_click_;
  std::int64_t clicks_sent_ = 0;
  int system_id_ = 0;
};

}  // namespace engine::ui
