/*
 * Turns pointer clicks and code presses into on_click_ calls, refusing while not interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void button::on_pointer_click(pointer_event_data&) { press(); }

bool button::press() {
  if (!is_active_and_enabled() || !is_interactable()) return false;
  on_click_.invoke();
  return true;
}

}  // namespace engine::ui
