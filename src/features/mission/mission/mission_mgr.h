// ns_mission::mission::mission_mgr: the repeatable missions' entry points: the table rows, the row
// title of the mission screen, the refresh event that the mission screens and red dots listen to
// (one frame after a change, carrying the last mission changed in that frame) and the screen's
// opener. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/features/mission/mission/mission_data.h"
#include "src/features/mission/mission/mission_info_record.h"
#include "src/framework/core/event.h"

namespace ns_mission::mission {

class mission_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_mgr";
  using delegate_refresh = void(mission_enum::index in_index);

  static mission_mgr& instance();

  // The table row of a mission; null without one.
  std::shared_ptr<mission_data> get_data(mission_enum::index in_index) const;
  std::shared_ptr<mission_data> get_data(int in_index) const;
  // The row's name and "(progress/goal)", the progress red while below the goal; empty for a
  // null row or record.
  std::string str_desc(const mission_data* in_row, const mission_info* in_record) const;

  ns_custom::event<delegate_refresh> event_refresh;
  // The refresh one frame later (a later request in the same frame replaces it); at once
  // without a timer. False when nobody listens.
  bool dispatch_refresh(mission_enum::index in_index) const;
  // Opens the mission screen.
  bool show_manage() const;

 private:
  mission_mgr() = default;
};

}  // namespace ns_mission::mission
