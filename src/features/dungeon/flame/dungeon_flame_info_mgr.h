// ns_dungeon::flame::dungeon_flame_info_mgr: the player's flame dungeon (save kind DUNGEON_FLAME):
// the unlocked levels in unlock order, the best run's reward, and the level being played. Lazy
// process-wide singleton, main thread only.
// least form: no runs or sweeps (they come with the dungeon); the record is saved as it stands.
#pragma once

#include "src/core/record_store.h"
#include "src/core/serializer.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_reward_saved_data.h"

namespace ns_dungeon::flame {

inline constexpr char dungeon_flame_info_name[] = "ns_dungeon.flame.dungeon_flame_info";
inline constexpr char dungeon_flame_info_mgr_saved_data_name[] = "ns_dungeon.flame.dungeon_flame_info_mgr+saved_data";
using dungeon_flame_info = dungeon_lv_info<dungeon_flame_info_name>;

class dungeon_flame_info_mgr
    : public record_store<dungeon_reward_saved_data<dungeon_flame_info, dungeon_flame_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_dungeon.flame.dungeon_flame_info_mgr";

  static dungeon_flame_info_mgr& instance();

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
  const lib_infinity_number::infinity_number& reward_best() const { return data_.reward_best; }

 private:
  dungeon_flame_info_mgr() = default;

  int select_lv_ = 1;
};

}  // namespace ns_dungeon::flame

// The record's codecs are built once, in dungeon_flame_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data>;
