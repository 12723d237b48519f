// ns_dungeon::flame::dungeon_flame_info_mgr: the player's flame dungeon (save kind DUNGEON_FLAME):
// the unlocked levels in unlock order and the best run's reward (saved), the level being played
// and the run's normal and boss kills (not saved). A run is a line of normal monsters ending in
// the boss (ELIA). Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/dungeon/dungeon_best_store.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_reward_saved_data.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/framework/core/serializer.h"

namespace ns_dungeon::flame {

inline constexpr char dungeon_flame_info_name[] = "ns_dungeon.flame.dungeon_flame_info";
inline constexpr char dungeon_flame_info_mgr_saved_data_name[] = "ns_dungeon.flame.dungeon_flame_info_mgr+saved_data";
using dungeon_flame_info = dungeon_lv_info<dungeon_flame_info_name>;

using dungeon_flame_saved_data = dungeon_reward_saved_data<dungeon_flame_info, dungeon_flame_info_mgr_saved_data_name>;

class dungeon_flame_info_mgr : public dungeon_line_store<dungeon_flame_saved_data, local_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.flame.dungeon_flame_info_mgr";

  static dungeon_flame_info_mgr& instance();

 private:
  dungeon_flame_info_mgr();
};

}  // namespace ns_dungeon::flame

// The record's codecs are built once, in dungeon_flame_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data>;
