// ns_scene_ingame::particle_controller: a chapter's particle group; it plays while effects are
// enabled (the effects option on and not in sleep mode) and stops otherwise, re-evaluated at
// creation and when sleep mode, the damage-number option or the effects option changes.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class particle_controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.particle_controller";

  void set_items(std::vector<engine::particle_system*> in_items);
  void init() {}
  bool refresh();
  bool start_items();
  bool stop_items();
  void onDamageRefresh() { refresh(); }
  void onEffectRefresh() { refresh(); }
  void onSleepModeVisible(bool in_is_visible) {
    (void)in_is_visible;
    refresh();
  }
  bool add_event() override;
  bool remove_event() override;

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<engine::particle_system>> items_;
};

}  // namespace ns_scene_ingame
