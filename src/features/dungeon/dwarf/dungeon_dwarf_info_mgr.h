// ns_dungeon::dwarf::dungeon_dwarf_info_mgr: the player's dwarf dungeon (save kind
// DUNGEON_DWARF): the unlocked levels in unlock order, the best run's reward, and the level being
// played, with the run's count of dwarfs made and the dwarf-king chance. Lazy process-wide
// singleton, main thread only.
// least form: no runs or sweeps (they come with the dungeon); the record is saved as it stands.
#pragma once

#include "src/framework/core/record_store.h"
#include "src/framework/core/serializer.h"
#include "src/features/dungeon/dungeon_lv_info.h"
#include "src/features/dungeon/dungeon_reward_saved_data.h"

namespace ns_dungeon::dwarf {

inline constexpr char dungeon_dwarf_info_name[] = "ns_dungeon.dwarf.dungeon_dwarf_info";
inline constexpr char dungeon_dwarf_info_mgr_saved_data_name[] = "ns_dungeon.dwarf.dungeon_dwarf_info_mgr+saved_data";
using dungeon_dwarf_info = dungeon_lv_info<dungeon_dwarf_info_name>;

class dungeon_dwarf_info_mgr
    : public record_store<dungeon_reward_saved_data<dungeon_dwarf_info, dungeon_dwarf_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_dungeon.dwarf.dungeon_dwarf_info_mgr";

  static dungeon_dwarf_info_mgr& instance();

  // The unlocked levels.
  int count() const { return data_.count(); }
  // A fresh record and level 1 played.
  void init() {
    record_store::init();
    select_lv_ = 1;
    make_count_ = 0;
  }
  // The level being played: set by the dungeon's entry, 1 at start, not saved.
  int select_lv() const { return select_lv_; }
  void set_select_lv(int in_lv) { select_lv_ = in_lv; }
  const lib_infinity_number::infinity_number& reward_best() const { return data_.reward_best; }

  // The selected level's monster count; -1 without its table row.
  int monster_count() const;
  // Dwarfs made in this run.
  int make_count() const { return make_count_; }
  void set_make_count(int in_count) { make_count_ = in_count; }
  // Dwarfs still to make: monster_count - make_count; -1 without the level's row.
  int make_remain_count() const;
  // The chance that a made dwarf is the dwarf king: 0.2 plus my side's team-wide
  // DUNGEON_DWARF_KING_PROB_ADD in the dwarf scene.
  float boss_prob() const;

 private:
  dungeon_dwarf_info_mgr() = default;

  int select_lv_ = 1;
  int make_count_ = 0;
};

}  // namespace ns_dungeon::dwarf

// The record's codecs are built once, in dungeon_dwarf_info_mgr.cpp.
extern template struct serializer::record<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data>;
