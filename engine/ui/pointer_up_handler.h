// A component that implements this hears the event system's pointer_up notification; the event
// goes to the first object, from the one hit upwards, that has an enabled handler.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class pointer_up_handler {
 public:
  virtual ~pointer_up_handler() = default;
  virtual void on_pointer_up(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
