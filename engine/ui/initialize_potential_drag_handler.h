// A component that implements this hears that a press may become a drag (before the threshold is passed); the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class initialize_potential_drag_handler {
 public:
  virtual ~initialize_potential_drag_handler() = default;
  virtual void on_initialize_potential_drag(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
