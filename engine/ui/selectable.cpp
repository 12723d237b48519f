/*
 * Derives one visual state from the switch, the canvas groups and the press flag, and pushes the
 * matching tint to the target graphic. The state is computed on demand and not stored, so the
 * setters and pointer handlers here call apply_state after changing an input.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void selectable::awake() {
  // A graphic assigned before awake is kept.
  if (!target_graphic_) target_graphic_ = ref<graphic>(get_component<graphic>());
}

void selectable::set_interactable(bool v) {
  interactable_ = v;
  // Switching it back on must not bring an old press back.
  if (!v) pressed_ = false;
  apply_state();
}

bool selectable::is_interactable() const {
  return interactable_ && alive() && canvas_group::allows_interaction(game_obj());
}

void selectable::set_target_graphic(graphic* g) {
  target_graphic_ = ref<graphic>(g);
  apply_state();
}

void selectable::set_colors(const color_block& c) {
  colors_ = c;
  apply_state();
}

selection_state selectable::current_state() const {
  if (!is_interactable()) return selection_state::disabled;
  return pressed_ ? selection_state::pressed : selection_state::normal;
}

void selectable::apply_state() {
  graphic* g = target_graphic_.get();
  if (!g) return;
  color c = colors_.normal_color;
  switch (current_state()) {
    case selection_state::pressed: c = colors_.pressed_color; break;
    case selection_state::disabled: c = colors_.disabled_color; break;
    case selection_state::highlighted: c = colors_.highlighted_color; break;
    case selection_state::selected: c = colors_.selected_color; break;
    case selection_state::normal: break;
  }
  const float k = colors_.color_multiplier;
  // The multiplier scales alpha too: 0.5 also halves the tint's opacity.
  g->set_tint({c.r * k, c.g * k, c.b * k, c.a * k});
}

void selectable::on_pointer_down(pointer_event_data&) {
  if (!is_interactable()) return;
  pressed_ = true;
  apply_state();
}

// No interactable check: a press has to end even if interaction was turned off in between.
void selectable::on_pointer_up(pointer_event_data&) {
  pressed_ = false;
  apply_state();
}

void selectable::on_disable() {
  pressed_ = false;
  apply_state();
}

}  // namespace engine::ui
