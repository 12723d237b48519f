// ns_dungeon::flame::dungeon_flame_info_mgr: the player's flame dungeon (save kind DUNGEON_FLAME):
// the unlocked levels in unlock order, the best run's reward, and the level being played. Lazy
// process-wide singleton, main thread only.
// least form: no runs or sweeps (they come with the dungeon); the record is saved as it stands.
#pragma once

#include "src/framework/core/serializer.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_lv_store.h"
#include "src/features/dungeon/dungeon_reward_saved_data.h"

namespace ns_dungeon::flame {

inline constexpr char dungeon_flame_info_name[] = "ns_dungeon.flame.dungeon_flame_info";
inline constexpr char dungeon_flame_info_mgr_saved_data_name[] = "ns_dungeon.flame.dungeon_flame_info_mgr+saved_data";
using dungeon_flame_info = dungeon_lv_info<dungeon_flame_info_name>;

class dungeon_flame_info_mgr
    : public dungeon_lv_store<dungeon_reward_saved_data<dungeon_flame_info, dungeon_flame_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_dungeon.flame.dungeon_flame_info_mgr";

  static dungeon_flame_info_mgr& instance();

  const lib_infinity_number::infinity_number& reward_best() const { return data_.reward_best; }

 private:
  dungeon_flame_info_mgr() = default;
};

}  // namespace ns_dungeon::flame

// The record's codecs are built once, in dungeon_flame_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data>;
