// ns_mission::mission::mission_mgr: the repeatable missions' entry points; so far the refresh
// event (a mission, NONE for every mission) that the mission screens and red dots listen to.
// Plain process-wide manager, main thread only.
// least form: no mission table or screen (they come with the missions), so nothing raises the refresh yet.
#pragma once

#include "src/framework/core/event.h"
#include "src/features/mission/mission/mission_enum.h"

namespace ns_mission::mission {

class mission_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_mgr";

  static mission_mgr& instance();

  ns_custom::event<void(mission_enum::index)> event_refresh;
  bool dispatch_refresh(mission_enum::index in_index) const { return event_refresh.raise(in_index); }

 private:
  mission_mgr() = default;
};

}  // namespace ns_mission::mission
