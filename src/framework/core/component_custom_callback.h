// ns_custom::callback::ComponentCustomCallback: base of listeners that are scene components
// (units, projectiles, HUD widgets, UI parts). Like CustomCallback, but destroying the component
// (or its scene object) calls dispose, so its subscriptions are gone before anything can raise
// into it again. Subclasses that need their own destroy step override on_destroyed.
#pragma once

#include "engine/core/component.h"
#include "src/framework/core/callback_base.h"

namespace ns_custom::callback {

class ComponentCustomCallback : public engine::component, public CallbackBase {
 public:
  static constexpr const char* TAG = "ns_custom.callback.ComponentCustomCallback";

 protected:
  ComponentCustomCallback() = default;

  // Runs after dispose when the component is destroyed.
  virtual void on_destroyed() {}

 private:
  void on_destroy() final {
    dispose();
    on_destroyed();
  }
};

}  // namespace ns_custom::callback
