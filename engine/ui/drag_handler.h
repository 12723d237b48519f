// A component that implements this hears the event system's drag notification; the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class drag_handler {
 public:
  virtual ~drag_handler() = default;
  virtual void on_drag(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
