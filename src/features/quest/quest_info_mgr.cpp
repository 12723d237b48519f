#include "src/features/quest/quest_info_mgr.h"

namespace ns_quest {

quest_info_mgr& quest_info_mgr::instance() {
  static quest_info_mgr mgr;
  return mgr;
}

}  // namespace ns_quest
