// A component that implements this hears the event system's pointer_down notification; the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class pointer_down_handler {
 public:
  virtual ~pointer_down_handler() = default;
  virtual void on_pointer_down(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
