#include "src/features/mission/mission/mission_mgr.h"

namespace ns_mission::mission {

mission_mgr& mission_mgr::instance() {
  static mission_mgr mgr;
  return mgr;
}

}  // namespace ns_mission::mission
