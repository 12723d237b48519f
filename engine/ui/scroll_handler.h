// A component that implements this hears the mouse wheel over it (scroll_delta); the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class scroll_handler {
 public:
  virtual ~scroll_handler() = default;
  virtual void on_scroll(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
