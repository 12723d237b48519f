// ns_dungeon::vorun::dungeon_vorun_info_mgr: the player's vorun dungeon (save kind DUNGEON_VORUN):
// the unlocked levels in unlock order. Runs and saving come with the dungeon. Lazy process-wide
// singleton, main thread only.
#pragma once

#include "src/core/record_store.h"
#include "src/core/saved_items.h"
#include "src/features/dungeon/dungeon_lv_info.h"

namespace ns_dungeon::vorun {

inline constexpr char dungeon_vorun_info_name[] = "ns_dungeon.vorun.dungeon_vorun_info";
inline constexpr char dungeon_vorun_info_mgr_saved_data_name[] = "ns_dungeon.vorun.dungeon_vorun_info_mgr+saved_data";
using dungeon_vorun_info = dungeon_lv_info<dungeon_vorun_info_name>;

class dungeon_vorun_info_mgr
    : public record_store<saved_items<dungeon_vorun_info, dungeon_vorun_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_dungeon.vorun.dungeon_vorun_info_mgr";

  static dungeon_vorun_info_mgr& instance();

  // The unlocked levels.
  int count() const { return data_.count(); }

 private:
  dungeon_vorun_info_mgr() = default;
};

}  // namespace ns_dungeon::vorun
