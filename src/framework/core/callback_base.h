// ns_custom::callback::CallbackBase: what every listener shares, whether a plain object
// (CustomCallback) or a scene component (ComponentCustomCallback): subscribing and unsubscribing
// are idempotent through did_add_event_, and dispose unsubscribes.
#pragma once

#include "src/framework/core/disposable_interface.h"

namespace ns_custom::callback {

class CallbackBase : public disposable_interface {
 public:
  // Overrides call the base first and subscribe only when it answers true.
  virtual bool add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  // Overrides call the base first and unsubscribe only when it answers true.
  virtual bool remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    return true;
  }
  // Overrides call the base first, then release what they own.
  void dispose() override { remove_event(); }

  bool did_add_event() const { return did_add_event_; }

 protected:
  CallbackBase() = default;

 private:
  bool did_add_event_ = false;
};

}  // namespace ns_custom::callback
