// ns_dungeon::vorun::dungeon_vorun_info_mgr: the player's vorun dungeon (save kind DUNGEON_VORUN):
// the unlocked levels in unlock order and the level being played. Lazy process-wide singleton, main
// thread only.
// least form: no runs (they come with the dungeon); the record is saved as it stands.
#pragma once

#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_lv_store.h"

namespace ns_dungeon::vorun {

inline constexpr char dungeon_vorun_info_name[] = "ns_dungeon.vorun.dungeon_vorun_info";
inline constexpr char dungeon_vorun_info_mgr_saved_data_name[] = "ns_dungeon.vorun.dungeon_vorun_info_mgr+saved_data";
using dungeon_vorun_info = dungeon_lv_info<dungeon_vorun_info_name>;

class dungeon_vorun_info_mgr
    : public dungeon_lv_store<saved_items<dungeon_vorun_info, dungeon_vorun_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_dungeon.vorun.dungeon_vorun_info_mgr";

  static dungeon_vorun_info_mgr& instance();

 private:
  dungeon_vorun_info_mgr() = default;
};

}  // namespace ns_dungeon::vorun

// The record's codecs are built once, in dungeon_vorun_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>;
