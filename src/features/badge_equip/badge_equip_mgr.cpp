/*
 * Turns a badge change into a deferred event: the two arguments are boxed into a shared list that
 * goes along with the timer request, and the callback unboxes them and raises the event on the
 * singleton.
 */
#include "src/features/badge_equip/badge_equip_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "src/services/game/timer.h"

namespace ns_badge_equip {

bool badge_equip_mgr::dispatch_refresh(scene_index in_scene_index, int in_set_index) const {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return event_refresh.raise(in_scene_index, in_set_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene_index, in_set_index});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BADGE_EQUIP, 1,
      [](const obj_list& in_list) {
        // The pointer form of any_cast gives null unless the stored type matches exactly, so the
        // list must hold a scene_index first and an int second.
        if (!in_list || in_list->size() < 2) return;
        const auto* scene = std::any_cast<scene_index>(&(*in_list)[0]);
        const auto* set = std::any_cast<int>(&(*in_list)[1]);
        if (scene && set) badge_equip_mgr::instance().event_refresh.raise(*scene, *set);
      },
      list, true);
}

}  // namespace ns_badge_equip
