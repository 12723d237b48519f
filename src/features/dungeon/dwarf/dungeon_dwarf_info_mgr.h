// ns_dungeon::dwarf::dungeon_dwarf_info_mgr: the player's dwarf dungeon (save kind DUNGEON_DWARF):
// the unlocked levels in unlock order and the best run's reward (saved), the level being played,
// the run's kills of normal dwarfs and of dwarf kings, the count of dwarfs made and the
// dwarf-king chance (not saved). A run is cleared when every dwarf of its level is killed, kings
// included. Lazy process-wide singleton, main thread only.
#pragma once

#include <memory>

#include "src/features/dungeon/dungeon_best_store.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_reward_saved_data.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/framework/core/serializer.h"

namespace ns_dungeon::dwarf {

inline constexpr char dungeon_dwarf_info_name[] = "ns_dungeon.dwarf.dungeon_dwarf_info";
inline constexpr char dungeon_dwarf_info_mgr_saved_data_name[] = "ns_dungeon.dwarf.dungeon_dwarf_info_mgr+saved_data";
using dungeon_dwarf_info = dungeon_lv_info<dungeon_dwarf_info_name>;

using dungeon_dwarf_saved_data = dungeon_reward_saved_data<dungeon_dwarf_info, dungeon_dwarf_info_mgr_saved_data_name>;

class dungeon_dwarf_info_mgr : public dungeon_best_store<dungeon_dwarf_saved_data, local_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.dwarf.dungeon_dwarf_info_mgr";

  static dungeon_dwarf_info_mgr& instance();

  // A fresh record, level 1 played and every counter at 0.
  void init() {
    dungeon_best_store::init();
    make_count_ = 0;
  }
  // A new run: the kills and the dwarfs made back to 0, then one more refresh; true.
  bool reset_game_info() {
    make_count_ = 0;
    return dungeon_best_store::reset_game_info();
  }

  // The selected level's monster count; -1 without its table row.
  int monster_count() const;
  // Dwarfs made in this run (no refresh, not saved).
  int make_count() const { return make_count_; }
  void set_make_count(int in_count) { make_count_ = in_count; }
  // Dwarfs still to make: monster_count - make_count; -1 without the level's row.
  int make_remain_count() const;
  // Dwarfs of the level not yet killed, kings included; -1 without the level's row.
  int monster_remain_count() const;
  // Normal kills times the row's normal reward plus king kills times its king reward; 0 without
  // a row for the selected level; null when more dwarfs were killed than the level has.
  std::shared_ptr<number> reward_current() const;
  // Every dwarf of the level killed; false without the level's row.
  bool is_clear_game() const;
  // The chance that a made dwarf is the dwarf king: 0.2 plus my side's team-wide
  // DUNGEON_DWARF_KING_PROB_ADD in the dwarf scene.
  float boss_prob() const;

 private:
  dungeon_dwarf_info_mgr();

  int make_count_ = 0;
};

}  // namespace ns_dungeon::dwarf

// The record's codecs are built once, in dungeon_dwarf_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data>;
