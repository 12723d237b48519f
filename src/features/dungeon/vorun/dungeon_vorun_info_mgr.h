// ns_dungeon::vorun::dungeon_vorun_info_mgr: the player's vorun dungeon (save kind DUNGEON_VORUN):
// the unlocked levels in unlock order (saved), the level being played and the run's kills (not
// saved). A run is one vorun, cleared by killing it. Lazy process-wide singleton, main thread
// only.
#pragma once

#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_lv_store.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_dungeon::vorun {

inline constexpr char dungeon_vorun_info_name[] = "ns_dungeon.vorun.dungeon_vorun_info";
inline constexpr char dungeon_vorun_info_mgr_saved_data_name[] = "ns_dungeon.vorun.dungeon_vorun_info_mgr+saved_data";
using dungeon_vorun_info = dungeon_lv_info<dungeon_vorun_info_name>;

using dungeon_vorun_saved_data = saved_items<dungeon_vorun_info, dungeon_vorun_info_mgr_saved_data_name>;

class dungeon_vorun_info_mgr : public dungeon_lv_store<dungeon_vorun_saved_data, local_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.vorun.dungeon_vorun_info_mgr";

  static dungeon_vorun_info_mgr& instance();

  // A fresh record, level 1 played and no kill.
  void init() {
    dungeon_lv_store::init();
    kill_count_ = 0;
  }
  // The run's kills; a write announces the dungeon info refresh.
  int kill_count() const { return kill_count_; }
  void set_kill_count(int in_count);
  // The vorun killed.
  bool is_clear_game() const { return kill_count_ > 0; }
  // 1 - kill_count.
  int monster_remain_count() const { return 1 - kill_count_; }
  // A new run: no kill, then one more refresh; true.
  bool reset_game_info();

 private:
  dungeon_vorun_info_mgr();

  int kill_count_ = 0;
};

}  // namespace ns_dungeon::vorun

// The record's codecs are built once, in dungeon_vorun_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>;
