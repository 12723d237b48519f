// ns_custom::callback::CustomCallback: base of listeners that are plain objects (teams, unit
// models, scene controllers, facades). Subscribing and unsubscribing are idempotent through
// CallbackBase; the owner calls dispose, which unsubscribes. Made through make<T>(in_is_init,
// ...), which runs the most derived init after construction when asked (C++ cannot call an
// override from the base constructor).
#pragma once

#include <memory>
#include <utility>

#include "src/framework/core/callback_base.h"

namespace ns_custom::callback {

class CustomCallback : public CallbackBase {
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

 protected:
  CustomCallback() = default;
};

}  // namespace ns_custom::callback
