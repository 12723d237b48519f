// ns_custom::callback::ComponentCustomCallback: base of listeners that are scene components
// (units, projectiles, HUD widgets, UI parts). Like CustomCallback, but destroying the component
// (or its scene object) calls dispose, so its subscriptions are gone before anything can raise
// into it again. Subclasses that need their own destroy step override on_destroyed.
#pragma once

#include "engine/core/component.h"
#include "src/core/disposable_interface.h"

namespace ns_custom::callback {

class ComponentCustomCallback : public engine::component, public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_custom.callback.ComponentCustomCallback";

  virtual bool add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  virtual bool remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    return true;
  }
  void dispose() override { remove_event(); }

  bool did_add_event() const { return did_add_event_; }

 protected:
  ComponentCustomCallback() = default;

  // Runs after dispose when the component is destroyed.
  virtual void on_destroyed() {}

 private:
  void on_destroy() final {
    dispose();
    on_destroyed();
  }

  bool did_add_event_ = false;
};

}  // namespace ns_custom::callback
