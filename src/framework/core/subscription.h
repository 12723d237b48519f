// ns_custom::subscribe and ns_custom::callback::ProcessListener: a listener that names each of
// its subscriptions once. subscribe adds or removes one handler of an event; ProcessListener<T>
// is the base of a listener that lives for the process (one instance, made on first use), whose
// T::hook(bool in_add) subscribes (true) or unsubscribes (false) every handler: its add_event and
// remove_event run the hook once each, idempotent as CallbackBase makes them.
//
//   class my_listener final : public ns_custom::callback::ProcessListener<my_listener> {
//     friend class ProcessListener<my_listener>;
//     my_listener() = default;
//     void hook(bool in_add) { ns_custom::subscribe(in_add, hub.event_a, this, &my_listener::onA); }
//   };
#pragma once

#include "src/framework/core/callback_base.h"
#include "src/framework/core/event.h"

namespace ns_custom {

template <class R, class... Args, class T, class U>
void subscribe(bool in_add, event<R(Args...)>& io_event, T* in_obj, R (U::*in_op)(Args...)) {
  if (in_add) {
    io_event.add(in_obj, in_op);
  } else {
    io_event.remove(in_obj, in_op);
  }
}

namespace callback {

template <class T>
class ProcessListener : public CallbackBase {
 public:
  static T& instance() {
    static T listener;
    return listener;
  }

  bool add_event() override {
    if (!CallbackBase::add_event()) return false;
    static_cast<T*>(this)->hook(true);
    return true;
  }
  bool remove_event() override {
    if (!CallbackBase::remove_event()) return false;
    static_cast<T*>(this)->hook(false);
    return true;
  }

 protected:
  ProcessListener() = default;
};

}  // namespace callback

}  // namespace ns_custom
