// ns_custom::callback::CustomCallback: base of listeners that are plain objects (teams, unit
// models, scene controllers, facades). Subscribing and unsubscribing are idempotent through
// did_add_event_; the owner calls dispose, which unsubscribes. Made through make<T>(in_is_init,
// ...), which runs the most derived init after construction when asked (C++ cannot call an
// override from the base constructor).
#pragma once

#include <memory>
#include <utility>

#include "src/core/disposable_interface.h"

namespace ns_custom::callback {

class CustomCallback : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_custom.callback.CustomCallback";

  template <class T, class... Args>
  static std::shared_ptr<T> make(bool in_is_init, Args&&... in_args) {
    auto obj = std::make_shared<T>(std::forward<Args>(in_args)...);
    if (in_is_init) obj->init();
    return obj;
  }

  ~CustomCallback() override = default;

  // The derived class's one-time set-up.
  virtual void init() = 0;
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
  CustomCallback() = default;

 private:
  bool did_add_event_ = false;
};

}  // namespace ns_custom::callback
