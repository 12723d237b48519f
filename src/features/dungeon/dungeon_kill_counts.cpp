/*
 * Stores the run's kill counts and passes each change on to the dungeon manager as a refresh
 * request.
 */
#include "src/features/dungeon/dungeon_kill_counts.h"

#include "src/features/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

bool dispatch_dungeon_info_refresh() { return dungeon_mgr::instance().dispatch_info_refresh(); }

// The count is stored before the request, so a listener raised at once already reads the new
// value.
void dungeon_kill_counts::set_normal_kill_count(int in_count) {
  normal_kill_count_ = in_count;
  dispatch_dungeon_info_refresh();
}

void dungeon_kill_counts::set_boss_kill_count(int in_count) {
  boss_kill_count_ = in_count;
  dispatch_dungeon_info_refresh();
}

bool dungeon_kill_counts::reset_game_info() {
  set_normal_kill_count(0);
  set_boss_kill_count(0);
  dispatch_dungeon_info_refresh();
  return true;
}

}  // namespace ns_dungeon
