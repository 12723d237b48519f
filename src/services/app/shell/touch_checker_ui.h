// ns_touch_checker::touch_checker_ui: turns a press on one UI object into drag events in world
// units. A plain object its screen steps once per frame; a press that begins elsewhere, on a
// button (unless allowed) or while a popup shows is ignored until the pointer is released.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_event_data.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/event.h"
#include "src/framework/core/mouse_state.h"

namespace ns_touch_checker {

class touch_checker_ui : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_touch_checker.touch_checker_ui";

  using delegate_drag = void(engine::vec2 in_move_pos);
  using delegate_drag_end = void();
  ns_custom::event<delegate_drag> event_drag;
  ns_custom::event<delegate_drag_end> event_drag_end;

  // in_game_obj: an object on (or under) the canvas whose raycaster is used; in_touch_obj: the
  // object whose press starts a drag.
  touch_checker_ui(engine::game_object* in_game_obj, engine::game_object* in_touch_obj, bool in_is_enable_on_btn);

  bool update();
  // Ends a drag in progress (raising the drag end) and returns to UP; true.
  bool reset();
  bool dispatch_drag(engine::vec2 in_move_pos) { return event_drag.raise(in_move_pos); }
  bool dispatch_drag_end() { return event_drag_end.raise(); }
  // The pointer in world units through the main camera at construction.
  engine::vec2 mouse_world_pos() const;
  void dispose() override;

  mouse_state::state state() const { return state_; }

 private:
  bool check_press();
  bool check_drag();

  engine::ref<engine::ui::graphic_raycaster> raycaster_;
  engine::ref<engine::ui::event_system> event_system_;
  std::unique_ptr<engine::ui::pointer_event_data> pointer_event_data_;
  engine::ref<engine::camera> camera_;
  engine::ref<engine::game_object> touch_obj_;
  engine::vec2 touch_pos_{};
  engine::vec2 touch_start_pos_{};
  mouse_state::state state_ = mouse_state::state::UP;
  bool is_enable_on_btn_ = false;
};

}  // namespace ns_touch_checker
