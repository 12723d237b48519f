// ns_badge_equip::badge_equip_mgr: the event that the worn badge changed (scene and set as the
// equip named them), raised one frame late so that a burst delivers its last change. The main
// stage's hero view and minimap listen. Plain process-wide manager, main thread only.
#pragma once

#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"

namespace ns_badge_equip {

class badge_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_badge_equip.badge_equip_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using delegate_refresh = void(scene_index in_scene_index, int in_set_index);

  static badge_equip_mgr& instance() {
    static badge_equip_mgr mgr;
    return mgr;
  }

  ns_custom::event<delegate_refresh> event_refresh;
  // False when nobody listens; otherwise the listeners hear it one frame later under the unique
  // DELAY_REFRESH_BADGE_EQUIP timer (at once without a timer).
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index) const;

 private:
  badge_equip_mgr() = default;
};

}  // namespace ns_badge_equip
