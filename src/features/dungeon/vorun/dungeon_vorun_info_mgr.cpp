/*
 * Keeps the run's kill count next to the levels that the base store handles under the vorun save
 * kind and its save delay timer. Count changes made through set_kill_count, including a reset, are
 * announced as a dungeon info refresh.
 */
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"

#include "src/features/dungeon/dungeon_kill_counts.h"
#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>;

namespace ns_dungeon::vorun {

dungeon_vorun_info_mgr& dungeon_vorun_info_mgr::instance() {
  static dungeon_vorun_info_mgr mgr;
  return mgr;
}

dungeon_vorun_info_mgr::dungeon_vorun_info_mgr()
    : dungeon_lv_store(ns_save_data::save_data_enum::type::DUNGEON_VORUN,
                       ns_timer::timer_enum::type::SAVE_DELAY_DUNGEON_VORUN) {}

void dungeon_vorun_info_mgr::set_kill_count(int in_count) {
  kill_count_ = in_count;
  // Sent after the write, so a listener reading the count gets the new one; an unchanged count is
  // announced too.
  dispatch_dungeon_info_refresh();
}

bool dungeon_vorun_info_mgr::reset_game_info() {
  set_kill_count(0);
  dispatch_dungeon_info_refresh();
  return true;
}

}  // namespace ns_dungeon::vorun
