// ns_dungeon::vorun::dungeon_vorun_info_mgr: the player's vorun dungeon (save kind DUNGEON_VORUN):
// the unlocked levels in unlock order and the level being played. Lazy process-wide singleton, main
// thread only.
// least form: no runs (they come with the dungeon); the record is saved as it stands.
#pragma once

#include "src/core/record_store.h"
#include "src/core/saved_items.h"
#include "src/core/serializer.h"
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
  // A fresh record and level 1 played.
  void init() {
    record_store::init();
    select_lv_ = 1;
  }
  // The level being played: set by the dungeon's entry, 1 at start, not saved.
  int select_lv() const { return select_lv_; }
  void set_select_lv(int in_lv) { select_lv_ = in_lv; }

 private:
  dungeon_vorun_info_mgr() = default;

  int select_lv_ = 1;
};

}  // namespace ns_dungeon::vorun

// The record's codecs are built once, in dungeon_vorun_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>;
