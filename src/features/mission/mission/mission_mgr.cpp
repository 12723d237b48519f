/*
 * Links the mission table, the player's records and the listening screens, keeping no progress of
 * its own. Row lookups go to the table by position, titles join a row with its record, and refresh
 * requests pass through a timer before the event is raised.
 */
#include "src/features/mission/mission/mission_mgr.h"

#include "src/features/mission/mission/local_data.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_mission::mission {

mission_mgr& mission_mgr::instance() {
  static mission_mgr mgr;
  return mgr;
}

std::shared_ptr<mission_data> mission_mgr::get_data(mission_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<mission_data> mission_mgr::get_data(int in_index) const {
  // NONE is -1, so it ends here and does not reach the table as a position.
  if (in_index < 0) return nullptr;
  return local_data::instance().get_data_using_index(in_index);
}

std::string mission_mgr::str_desc(const mission_data* in_row, const mission_info* in_record) const {
  if (!in_row || !in_record) return {};
  const util_mgr& util = util_mgr::instance();
  // Progress 3 of 10 is red and 10 of 10 dark; untaken progress is shown whole, so 25/10 is
  // possible.
  const std::string progress = util.str_color(util.str_num(in_record->progress_value_),
                                              in_record->progress_value_ < in_row->complete_value() ? "#FF0000" : "#3D3C38");
  return in_row->name() + "(" + progress + "/" + util.str_num(in_row->complete_value()) + ")";
}

bool mission_mgr::dispatch_refresh(mission_enum::index in_index) const {
  // Without listeners no timer is armed.
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return event_refresh.raise(in_index);
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_MISSION, 1,
      // The index rides in the callback: a burst re-arms one item without building a list each.
      [in_index](const obj_list&) { mission_mgr::instance().event_refresh.raise(in_index); }, nullptr, true);
}

bool mission_mgr::show_manage() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::MISSION_MANAGE, nullptr);
}

}  // namespace ns_mission::mission
