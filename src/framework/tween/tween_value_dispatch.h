// ns_tween::tween_value_dispatch: a count-up handed to listeners (each value, then the end value).
#pragma once

#include "src/framework/tween/tween_value_abstract.h"
#include "src/framework/core/event.h"

namespace ns_tween {

// Adds no display of its own: values go out as floats, even for a whole-number start.
class tween_value_dispatch : public tween_value_abstract {
 public:
  static constexpr const char* TAG = "ns_tween.tween_value_dispatch";
  using delegate_update = void(float);
  using delegate_complete = void(float);

  void onUpdateValue(float in_value) override { event_update.raise(in_value); }
  // Raised at the start of a run as well as at its end, both times with the end value.
  void onComplete() override { event_complete.raise(complete_value_); }
  // Also reached from the base's on_destroy. The tween stops before the listeners are dropped.
  void dispose() override {
    tween_value_abstract::dispose();
    event_update.clear();
    event_complete.clear();
  }

  ns_custom::event<delegate_update> event_update;
  ns_custom::event<delegate_complete> event_complete;
};

}  // namespace ns_tween
