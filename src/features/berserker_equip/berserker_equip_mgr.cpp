/*
 * Holds the one manager and puts off its refresh event through a timer, so listeners run after the
 * caller has finished.
 */
#include "src/features/berserker_equip/berserker_equip_mgr.h"

#include <any>
#include <utility>
#include <vector>

#include "src/services/game/timer.h"

namespace ns_berserker_equip {

berserker_equip_mgr& berserker_equip_mgr::instance() {
  static berserker_equip_mgr mgr;
  return mgr;
}

bool berserker_equip_mgr::dispatch_refresh(scene_index in_scene_index, int in_set_index) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event is raised at once, inside the caller.
  if (!timer) return event_refresh.raise(in_scene_index, in_set_index);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::make_pair(in_scene_index, in_set_index)});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_BERSERKER_EQUIP, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        // The cast matches only this exact pair type, so it must change together with the
        // make_pair above; a mismatch gives null and no event.
        if (const auto* target = std::any_cast<std::pair<scene_index, int>>(&in_list->front())) {
          berserker_equip_mgr::instance().event_refresh.raise(target->first, target->second);
        }
      },
      list, true);
}

}  // namespace ns_berserker_equip
