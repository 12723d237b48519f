#include "src/features/quest/quest_mgr.h"

namespace ns_quest {

quest_mgr& quest_mgr::instance() {
  static quest_mgr mgr;
  return mgr;
}

quest_enum::index quest_mgr::get_stage_clear_quest_index(int, int, int) const { return quest_enum::index::NONE; }

}  // namespace ns_quest
