// A component that implements this hears the event system's end_drag notification; the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class end_drag_handler {
 public:
  virtual ~end_drag_handler() = default;
  virtual void on_end_drag(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
